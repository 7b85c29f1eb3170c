#include "client/manager/inventory/InventoryState.h"

#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "protocol/Inventory.h"

#include <algorithm>
#include <limits>

namespace brannoc {
namespace {

template <class Element, class Test>
const Element* findIf(const std::vector<Element>& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

InventoryChest InventoryChest::read(const Value& entry) {
    return {.userChestId = entry[KEY_USER_CHEST_ID].asInt(),
            .slot = entry[LOBBY_CHEST_SLOT].asInt(),
            .chestId = entry[LOBBY_CHEST_ID].asInt(),
            .state = readChestState(entry[LOBBY_CHEST_STATE].textOr("")),
            .lane = entry[LOBBY_CHEST_LANE].textOr(""),
            .queued = entry[CHEST_QUEUED].asBool(),
            .finishAtMs = entry[CHEST_FINISH_AT_MS].optionalInt64(),
            .remainingSeconds = entry[LOBBY_CHEST_REMAINING_SECONDS].asInt(),
            .gemCost = entry[LOBBY_CHEST_GEM_COST].asInt()};
}

bool InventoryChest::isWaiting() const {
    return state == ChestState::Received && chestId != CHEST_ID_TRAINING && remainingSeconds > 0;
}

bool InventoryChest::isCrewChest() const {
    return lane == UNLOCK_LANE_CREW;
}

const InventoryItem* InventoryState::item(std::string_view id) const {
    return findIf(items, [&](const InventoryItem& each) { return each.id == id; });
}

const InventoryChest* InventoryState::chest(int userChestId) const {
    return findIf(chests, [&](const InventoryChest& each) { return each.userChestId == userChestId; });
}

const InventoryChest* InventoryState::unlockingIn(std::string_view lane) const {
    return findIf(chests,
                  [&](const InventoryChest& each) { return each.state == ChestState::Unlocking && each.lane == lane; });
}

bool isItemCount(const Value& value) {
    return value.isInteger() && value.asNumber() >= 0 && value.asNumber() <= std::numeric_limits<int>::max();
}

std::vector<InventoryItem> readInventoryItems(const Value& items) {
    std::vector<InventoryItem> result;
    for (const Value& entry : items.items()) {
        InventoryItem item{entry[ITEM_ID].textOr(""), entry[ITEM_QUANTITY].asInt(), entry[ITEM_RESERVED].asInt()};
        const bool known = ChestBoostRules::valid(item.id) || WildCartridgeRules::rarityForRewardKey(item.id);
        if (!known || std::ranges::count(result, item.id, &InventoryItem::id) > 0)
            throw InvalidInventory("Invalid inventory item");
        if (!isItemCount(entry[ITEM_QUANTITY]) || !isItemCount(entry[ITEM_RESERVED]) ||
            !isItemCount(entry[ITEM_AVAILABLE]))
            throw InvalidInventory("Invalid inventory quantity");
        if (entry[ITEM_AVAILABLE].asInt() != item.available())
            throw InvalidInventory("Invalid inventory reservation");
        result.push_back(std::move(item));
    }
    if (result.size() != BOOST_IDS.size() + battle::COLLECTIBLE_RARITIES.size())
        throw InvalidInventory("Incomplete inventory");
    return result;
}

}  // namespace brannoc
