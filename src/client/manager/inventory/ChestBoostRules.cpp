#include "client/manager/inventory/ChestBoostRules.h"

#include <algorithm>

namespace brannoc::ChestBoostRules {
namespace {

std::string_view nightShiftReason(const InventoryState& state) {
    // With nothing unlocking, the first chest could be started for free.
    const int needed = state.unlockingIn(UNLOCK_LANE_NORMAL) ? 1 : 2;
    return std::ranges::count_if(state.chests, &InventoryChest::isWaiting) >= needed ? ""
                                                                                     : "night_shift_nothing_to_queue";
}

std::string_view targetReason(const InventoryState& state, std::string_view id, const InventoryChest* chest) {
    if (!chest)
        return "chest_target_changed";
    if (chest->chestId == CHEST_ID_TRAINING || !isLobbyChestSlot(chest->slot))
        return "chest_boost_target_ineligible";
    if (chest->state == ChestState::Ready || chest->state == ChestState::Opened)
        return "chest_already_ready";
    if (id == BOOST_MASTER_KEY)
        return chest->state == ChestState::Unknown ? "chest_state_invalid" : "";
    if (chest->state != ChestState::Received)
        return "chest_already_unlocking";
    if (!state.unlockingIn(UNLOCK_LANE_NORMAL))
        return "normal_start_is_free";
    return state.unlockingIn(UNLOCK_LANE_CREW) ? "extra_crew_already_active" : "";
}

}  // namespace

bool valid(std::string_view id) {
    return std::ranges::count(BOOST_IDS, id) > 0;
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
    if (!valid(id))
        return "inventory_item_unknown";
    if (id == BOOST_NIGHT_SHIFT && state->nightShiftActive)
        return "night_shift_already_active";
    if (!state->unlocked)
        return "inventory_level_required";
    if (!state->boostsEnabled)
        return "chest_boosts_disabled";
    if (const InventoryItem* item = state->item(id); !item || item->available() < 1)
        return "inventory_insufficient_items";
    if (id == BOOST_NIGHT_SHIFT)
        return nightShiftReason(*state);
    return userChestId == 0 ? "" : targetReason(*state, id, state->chest(userChestId));
}

const InventoryChest* masterKeyReadyChest(const InventoryState* state, const InventoryResult& result) {
    const InventoryOperation& intent = result.intent;
    const InventoryResult::Report& done = result.operation;
    const bool keyTurned = result.success && intent.action == BOOST_MASTER_KEY && done.action == BOOST_MASTER_KEY &&
                           (done.itemSpent == BOOST_MASTER_KEY || done.reason == "chest_already_ready");
    if (!state || !keyTurned || intent.userChestId <= 0 || intent.userChestId != done.userChestId)
        return nullptr;
    const InventoryChest* chest = state->chest(intent.userChestId);
    return chest && chest->state == ChestState::Ready && chest->slot == intent.slot ? chest : nullptr;
}

}  // namespace brannoc::ChestBoostRules
