/*
 * Looks up items and chests in the inventory's state and checks a snapshot's item list before it
 * becomes part of one. The lookups return pointers into the state's own vectors, or null.
 * checkedItems() builds a fresh list and throws at the first contradiction, so a caller never gets
 * half a list.
 */
#include "client/manager/inventory/InventoryState.h"

#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "protocol/ChestStates.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc {
namespace {

template <class Element, class Test>
const Element* findIf(const std::vector<Element>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const InventoryItem* InventoryState::item(std::string_view id) const {
    return findIf(items, [&](const InventoryItem& each) { return each.id == id; });
}

const InventoryChest* InventoryState::chest(int userChestId) const {
    return findIf(chests, [&](const InventoryChest& each) { return each.userChestId == userChestId; });
}

const InventoryChest* InventoryState::unlockingIn(UnlockLane lane) const {
    return findIf(chests,
                  [&](const InventoryChest& each) { return each.state == ChestState::Unlocking && each.lane == lane; });
}

std::vector<InventoryItem> checkedItems(const std::vector<SnapshotItem>& items) {
    std::vector<InventoryItem> result;
    for (const SnapshotItem& entry : items) {
        const bool known = ChestBoostRules::valid(entry.id) || WildCartridgeRules::rarityForRewardKey(entry.id);
        if (!known || std::ranges::count(result, entry.id, &InventoryItem::id) > 0)
            throw InvalidInventory("Invalid inventory item");
        if (!entry.quantity || !entry.reserved || !entry.available)
            throw InvalidInventory("Invalid inventory quantity");
        InventoryItem item{entry.id, *entry.quantity, *entry.reserved};
        // The server sends all three counts, and they must agree: quantity 5 with 2 reserved has
        // to come with 3 available.
        if (*entry.available != item.available())
            throw InvalidInventory("Invalid inventory reservation");
        result.push_back(std::move(item));
    }
    // Unknown and repeated ids are ruled out by now, so a wrong size here means that items are
    // missing.
    if (result.size() != BOOST_IDS.size() + battle::COLLECTIBLE_RARITIES.size())
        throw InvalidInventory("Incomplete inventory");
    return result;
}

}  // namespace brannoc
