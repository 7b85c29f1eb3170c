#include "client/manager/inventory/ChestBoostRules.h"

#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc::ChestBoostRules {
namespace {

std::string_view nightShiftReason(const InventoryState& state) {
    // With nothing unlocking, the first chest could be started for free.
    const int needed = state.unlockingIn(UnlockLane::Normal) ? 1 : 2;
    return std::ranges::count_if(state.chests, &InventoryChest::isWaiting) >= needed
               ? ""
               : INVENTORY_REFUSED_NOTHING_TO_QUEUE;
}

std::string_view targetReason(const InventoryState& state, ChestBoost boost, const InventoryChest* chest) {
    if (!chest)
        return INVENTORY_REFUSED_TARGET_CHANGED;
    if (chest->chestId == CHEST_ID_TRAINING || !isLobbyChestSlot(chest->slot))
        return INVENTORY_REFUSED_NOT_BOOSTABLE;
    if (chest->state == ChestState::Ready || chest->state == ChestState::Opened)
        return INVENTORY_REFUSED_ALREADY_READY;
    if (boost == ChestBoost::MasterKey)
        return chest->state == ChestState::Unknown ? INVENTORY_REFUSED_STATE_INVALID : "";
    if (chest->state != ChestState::Received)
        return INVENTORY_REFUSED_ALREADY_UNLOCKING;
    if (!state.unlockingIn(UnlockLane::Normal))
        return INVENTORY_REFUSED_START_IS_FREE;
    return state.unlockingIn(UnlockLane::Crew) ? INVENTORY_REFUSED_CREW_ACTIVE : "";
}

}  // namespace

bool valid(std::string_view id) {
    return fromWireName<ChestBoost>(id).has_value();
}

std::optional<std::string> rewardId(std::string_view key) {
    const std::string_view prefix = BOOST_REWARD_PREFIX;
    if (!key.starts_with(prefix) || !valid(key.substr(prefix.size())))
        return std::nullopt;
    return std::string(key.substr(prefix.size()));
}

std::string_view reason(const InventoryState* state, std::string_view id, int userChestId) {
    if (!state)
        return "loading";
    const std::optional<ChestBoost> boost = fromWireName<ChestBoost>(id);
    if (!boost)
        return INVENTORY_REFUSED_ITEM_UNKNOWN;
    if (boost == ChestBoost::NightShift && state->nightShiftActive)
        return INVENTORY_REFUSED_SHIFT_ACTIVE;
    if (!state->unlocked)
        return INVENTORY_REFUSED_LEVEL_REQUIRED;
    if (!state->boostsEnabled)
        return "chest_boosts_disabled";
    if (const InventoryItem* item = state->item(id); !item || item->available() < 1)
        return INVENTORY_REFUSED_INSUFFICIENT_ITEMS;
    if (boost == ChestBoost::NightShift)
        return nightShiftReason(*state);
    return userChestId == 0 ? "" : targetReason(*state, *boost, state->chest(userChestId));
}

const InventoryChest* masterKeyReadyChest(const InventoryState* state, const InventoryResult& result) {
    const InventoryOperation& intent = result.intent;
    const InventoryOperationDone& done = result.operation;
    const bool keyTurned = result.success && intent.action == InventoryAction::MasterKey &&
                           done.action == InventoryAction::MasterKey &&
                           (fromWireName<ChestBoost>(done.itemSpent) == ChestBoost::MasterKey ||
                            done.reason == INVENTORY_REFUSED_ALREADY_READY);
    if (!state || !keyTurned || intent.userChestId <= 0 || intent.userChestId != done.userChestId)
        return nullptr;
    const InventoryChest* chest = state->chest(intent.userChestId);
    return chest && chest->state == ChestState::Ready && chest->slot == intent.slot ? chest : nullptr;
}

}  // namespace brannoc::ChestBoostRules
