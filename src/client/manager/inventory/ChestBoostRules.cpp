/*
 * Explains why a boost cannot be used and recognises the chest that a master key has made ready.
 * The checks run from the general to the particular: the state, the boost's id, the feature, the
 * stock and last the chests. The first one that fails gives the reason, so their order decides
 * what the player reads. An empty reason means that the boost can be used.
 */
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
    // With nothing unlocking and one chest waiting, 1 >= 2 fails and there is nothing to queue.
    // Once a chest unlocks in the normal lane, one waiting chest is enough.
    return std::ranges::count_if(state.chests, &InventoryChest::isWaiting) >= needed
               ? ""
               : wireName(InventoryRefusal::NothingToQueue);
}

std::string_view targetReason(const InventoryState& state, ChestBoost boost, const InventoryChest* chest) {
    if (!chest)
        return wireName(InventoryRefusal::TargetChanged);
    if (chest->chestId == CHEST_ID_TRAINING || !isLobbyChestSlot(chest->slot))
        return wireName(InventoryRefusal::NotBoostable);
    if (chest->state == ChestState::Ready || chest->state == ChestState::Opened)
        return wireName(InventoryRefusal::AlreadyReady);
    // The master key leaves here, before the lane rules, so it works on a chest that is waiting
    // and on one that is already unlocking.
    if (boost == ChestBoost::MasterKey)
        return chest->state == ChestState::Unknown ? wireName(InventoryRefusal::StateInvalid) : "";
    if (chest->state != ChestState::Received)
        return wireName(InventoryRefusal::AlreadyUnlocking);
    // The other boosts need the normal lane taken and the crew lane free. With the normal lane
    // empty the chest can simply be started.
    if (!state.unlockingIn(UnlockLane::Normal))
        return wireName(InventoryRefusal::StartIsFree);
    return state.unlockingIn(UnlockLane::Crew) ? wireName(InventoryRefusal::CrewActive) : "";
}

}  // namespace

bool valid(std::string_view id) {
    return fromWireName<ChestBoost>(id).has_value();
}

std::optional<std::string> rewardId(std::string_view key) {
    const std::string_view prefix = BOOST_REWARD_PREFIX;
    // The prefix test comes first, which keeps both substr() calls within the key.
    if (!key.starts_with(prefix) || !valid(key.substr(prefix.size())))
        return std::nullopt;
    return std::string(key.substr(prefix.size()));
}

std::string_view reason(const InventoryState* state, std::string_view id, int userChestId) {
    if (!state)
        return "loading";
    const std::optional<ChestBoost> boost = fromWireName<ChestBoost>(id);
    if (!boost)
        return wireName(InventoryRefusal::ItemUnknown);
    if (boost == ChestBoost::NightShift && state->nightShiftActive)
        return wireName(InventoryRefusal::ShiftActive);
    if (!state->unlocked)
        return wireName(InventoryRefusal::LevelRequired);
    if (!state->boostsEnabled)
        return "chest_boosts_disabled";
    // Reserved items do not count: with 2 owned and 2 reserved, available() is 0 and the boost is
    // refused.
    if (const InventoryItem* item = state->item(id); !item || item->available() < 1)
        return wireName(InventoryRefusal::InsufficientItems);
    if (boost == ChestBoost::NightShift)
        return nightShiftReason(*state);
    // Id 0 means that no chest is named yet, so the target's rules are skipped. An id that the
    // state does not hold arrives as null and gives TargetChanged.
    return userChestId == 0 ? "" : targetReason(*state, *boost, state->chest(userChestId));
}

const InventoryChest* masterKeyReadyChest(const InventoryState* state, const InventoryResult& result) {
    const InventoryOperation& intent = result.intent;
    const InventoryOperationDone& done = result.operation;
    // A turned key was either spent by the server or found the chest ready already; request and
    // answer must both be about the master key.
    const bool keyTurned = result.success && intent.action == InventoryAction::MasterKey &&
                           done.action == InventoryAction::MasterKey &&
                           (fromWireName<ChestBoost>(done.itemSpent) == ChestBoost::MasterKey ||
                            fromWireName<InventoryRefusal>(done.reason) == InventoryRefusal::AlreadyReady);
    if (!state || !keyTurned || intent.userChestId <= 0 || intent.userChestId != done.userChestId)
        return nullptr;
    const InventoryChest* chest = state->chest(intent.userChestId);
    // The result alone does not prove it: the current state must show the chest ready in the slot
    // that was asked for. The pointer leads into that state and lasts only as long as its chest
    // list is unchanged.
    return chest && chest->state == ChestState::Ready && chest->slot == intent.slot ? chest : nullptr;
}

}  // namespace brannoc::ChestBoostRules
