/*
 * Keeps the server's inventory for the current account and carries out the player's chest
 * operations through it. Snapshots arrive by the hooks set up in the constructor, pass receive()
 * and are written back to the shared chest list by applyChests(). An operation goes from execute()
 * into the journal, is sent by retry() and ends in receiveResult(). Slots that the inventory does
 * not handle take the older slot requests instead. A reward claim skips the journal and is guarded
 * by claimRequested() and acceptClaim().
 */
#include "client/manager/inventory/PlayerInventoryManager.h"

#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/model/PlayerChests.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/traffic/ChestTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "protocol/ChestSlots.h"
#include "protocol/Chests.h"
#include "protocol/Inventory.h"
#include "protocol/InventorySnapshot.h"
#include "protocol/Player.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr std::int64_t CLAIM_REPEAT_MS = 15'000;
constexpr char RESULT_UNKNOWN[] = "inventory_result_unknown";

EventDispatcher& hub() {
    return Hub::events();
}

// Returns a pointer into the shared chest list, so it must not be kept once that list is replaced.
const ChestRecord* findRecord(int userChestId) {
    if (const auto& records = PlayerChests::chests()) {
        if (const auto found = std::ranges::find(*records, userChestId, &ChestRecord::userChestId);
            found != records->end())
            return &*found;
    }
    return nullptr;
}

/// A chest without a finish time cannot be known to be the same.
bool looksTheSame(const ChestRecord& record, const InventoryChest& chest) {
    return record.state == chest.state && record.unlockLane == chest.lane &&
           record.queued.value_or(false) == chest.queued && chest.finishAtMs && record.finishAtMs == chest.finishAtMs;
}

}  // namespace

PlayerInventoryManager& PlayerInventoryManager::instance() {
    auto& manager = service<PlayerInventoryManager>();
    manager.bindAccount();
    return manager;
}

PlayerInventoryManager::PlayerInventoryManager()
    : _journal({.storeName = "bq_inventory_operations",
                .idPrefix = "chest_",
                .send =
                    [](const Value& entry) {
                        return ChestTraffic::instance().requestPlayerInventory(readStoredInventoryOperation(entry));
                    },
                .onUnanswered = [this] { fail(RESULT_UNKNOWN); }}) {
    // The handlers go through instance() and not through this, so that the account is bound afresh
    // before each message is handled.
    hook::RESPONSE_ARRIVING.answer(*this, hub(),
                                   [](const hook::Arrival& arrival) { return instance().onResponseArriving(arrival); });
    hook::CHESTS_ARRIVING.answer(*this, hub(),
                                 [](const CarriedInventory& carried) { return instance().onChestsArriving(carried); });
    hook::CHEST_REWARD_ARRIVING.answer(*this, hub(), [](const hook::ChestRewardArrival& arrival) {
        // Taken in before the claim is judged, so the wild cards are updated even when a repeated
        // reward is refused.
        WildCartridgeManager::instance().receiveState(arrival.wild);
        return hook::refuseIf(!instance().acceptClaim(arrival.reward.userChestId));
    });
    listen(hub(), hook::AFTER_CHEST_REWARD, [](const CarriedInventory& carried) {
        PlayerInventoryManager& inventory = instance();
        inventory.receiveEnvelope(carried, [&inventory] { inventory.applyChests(); });
    });
    listen(hub(), hook::INVENTORY_ANSWERED, [](const InventoryAnswer& answer) { instance().receiveResult(answer); });
    // The wild cards' journal first, as it always has been.
    listen(hub(), hook::JOURNALS_ENDING, [] {
        WildCartridgeManager::instance().connectionLost();
        instance().connectionLost();
    });
}

void PlayerInventoryManager::bindAccount() {
    // All that follows belongs to one account and goes when the journal reports a new one. The
    // clock stamp must go too, or the new account's first snapshot could count as earlier and
    // leave the clock unset.
    if (!_journal.bindAccount(accountScope()))
        return;
    _state.reset();
    _reason.clear();
    _clockStamp = 0;
    _claimedAt.clear();
    _presented.clear();
}

std::int64_t PlayerInventoryManager::nowMs() const {
    // The device's clock, shifted to the server's. If the server said 10,500 when the device read
    // 10,000, the offset is 500.
    return wallMs() + _clockOffset;
}

int PlayerInventoryManager::secondsUntil(std::int64_t serverMs) const {
    // Rounded up, so 1200 ms left show as 2 seconds and 0 appears only when the time is over. Past
    // times give 0, never a negative count.
    return std::max(0, ceilToInt(static_cast<double>(serverMs - nowMs()) / 1000));
}

int PlayerInventoryManager::remaining(const InventoryChest& chest) const {
    // Only an unlocking chest counts down. Without a finish time it counts from 0, which is long
    // past, and gives 0 seconds.
    return chest.state == ChestState::Unlocking ? secondsUntil(chest.finishAtMs.value_or(0)) : chest.remainingSeconds;
}

ChestRecord PlayerInventoryManager::recordOf(const InventoryChest& chest) const {
    // The inventory's chest has no arena or catalogue, so both come from the record already known.
    // A new chest gets the player's current arena and no catalogue.
    const ChestRecord* known = findRecord(chest.userChestId);
    return {.slot = chest.slot,
            .arena = known ? known->arena : PlayerProgress::currentArena(),
            .chestId = chest.chestId,
            .state = chest.state,
            .remainingSeconds = remaining(chest),
            .catalog = known ? known->catalog : nullptr,
            .userChestId = chest.userChestId,
            .unlockLane = chest.lane,
            .finishAtMs = chest.finishAtMs,
            .queued = chest.queued};
}

bool PlayerInventoryManager::goesThroughInventory(int slot) const {
    return isLobbyChestSlot(slot) && supported();
}

const InventoryChest* PlayerInventoryManager::findOrRefresh(int slot, int userChestId) {
    // Reads the state unchecked, so callers ask goesThroughInventory() first. Id 0 accepts
    // whichever chest is in the slot.
    for (const InventoryChest& chest : _state->chests) {
        if (chest.slot == slot && (userChestId == 0 || chest.userChestId == userChestId))
            return &chest;
    }
    // The player's view is out of date. The request is dropped, not repeated once the fresh list
    // arrives.
    ChestTraffic::instance().requestUserChests();
    return nullptr;
}

void PlayerInventoryManager::requestChestUnlock(int slot, int userChestId) {
    if (!goesThroughInventory(slot)) {
        ChestTraffic::instance().requestSlotUnlock(slot);
    } else if (const InventoryChest* chest = findOrRefresh(slot, userChestId)) {
        execute({InventoryAction::Start, chest->userChestId, slot});
    }
}

void PlayerInventoryManager::requestChestUnlockSkip(int slot, int userChestId, std::optional<int> maxGems) {
    if (!goesThroughInventory(slot)) {
        ChestTraffic::instance().requestSlotUnlockSkip(slot);
    } else if (const InventoryChest* chest = findOrRefresh(slot, userChestId)) {
        // Without a limit from the caller, the price in the current state becomes the limit.
        execute({InventoryAction::GemSkip, chest->userChestId, slot, maxGems.value_or(chest->gemCost)});
    }
}

void PlayerInventoryManager::requestChestReward(int slot, int userChestId) {
    if (!goesThroughInventory(slot))
        return ChestTraffic::instance().requestSlotReward(slot, userChestId);
    const InventoryChest* chest = findOrRefresh(slot, userChestId);
    if (chest && claimRequested(chest->userChestId))
        ChestTraffic::instance().requestInventoryReward(slot, chest->userChestId);
}

void PlayerInventoryManager::refresh() {
    if (supported()) {
        ChestTraffic::instance().requestPlayerInventory({.action = InventoryAction::State});
    } else {
        ChestTraffic::instance().requestUserChests();
    }
}

void PlayerInventoryManager::execute(const InventoryOperation& operation) {
    // One operation at a time: a new one is ignored while another is pending.
    if (pending() || !supported())
        return;
    // Recorded before it is sent, and not sent at all if recording fails, so that an operation
    // without an answer can still be retried.
    if (!_journal.record(storedInventoryOperation({.action = operation.action,
                                                   .userChestId = operation.userChestId,
                                                   .slot = operation.slot,
                                                   .maxGems = operation.maxGems})))
        return fail("inventory_storage_failed");
    retry();
}

void PlayerInventoryManager::retry() {
    if (!canRetry())
        return;
    _reason.clear();
    _journal.send();
    dispatch(CHANGE);
}

bool PlayerInventoryManager::receiveEnvelope(const CarriedInventory& carried,
                                             const std::function<void()>& chestsArrived) {
    if (!hasAccount())
        return false;
    bool accepted = false;
    // The holdings go first and the snapshot last, so when both are present the snapshot's verdict
    // is the one returned. Holdings alone bring neither chests nor a server time.
    if (carried.holdings)
        accepted = receive({.inventory = *carried.holdings}, chestsArrived);
    if (carried.snapshot)
        accepted = receive(*carried.snapshot, chestsArrived);
    return accepted;
}

bool PlayerInventoryManager::receive(const InventorySnapshot& snapshot, const std::function<void()>& chestsArrived) {
    const InventoryHoldings& inventory = snapshot.inventory;
    // Another format or a missing item list is passed over quietly, while a bad revision or bad
    // items throw.
    if (inventory.format != INVENTORY_VERSION || !inventory.items)
        return false;
    if (!inventory.revision || *inventory.revision < 1)
        throw InvalidInventory("Invalid inventory revision");
    const std::int64_t revision = *inventory.revision;
    const std::optional<std::int64_t> serverTime = snapshot.serverTimeMs;
    const bool isEarlier = serverTime && *serverTime < _clockStamp;
    // With revision 7 held and the clock stamped 5000, revision 6 is dropped, and so is revision 7
    // at 4000. Revision 8 at 4000 is taken, but leaves the clock alone. Revision 7 without a time
    // is taken as well.
    if (_state && (revision < _state->revision || (revision == _state->revision && isEarlier)))
        return false;

    // Checked before anything is stored: if this throws, the previous state stays whole, and no
    // empty state is created.
    std::vector<InventoryItem> items = checkedItems(*inventory.items);
    InventoryState& state = _state ? *_state : _state.emplace();
    state.revision = revision;
    state.items = std::move(items);
    state.unlocked = inventory.unlocked;
    // What a snapshot leaves out keeps its earlier value; the same holds for the night shift and
    // the chests below.
    state.boostsEnabled = snapshot.boostsEnabled.value_or(state.boostsEnabled);
    if (serverTime && !isEarlier) {
        _clockStamp = *serverTime;
        _clockOffset = _clockStamp - wallMs();
    }
    if (const std::optional<NightShiftState>& shift = snapshot.nightShift) {
        state.nightShiftActive = shift->active;
        state.nightShiftPending = static_cast<int>(shift->pending.size());
    }
    if (snapshot.chests) {
        state.chests = *snapshot.chests;
        if (chestsArrived)
            chestsArrived();
    }
    if (const std::optional<InventoryBalances>& balances = snapshot.balances)
        ChestTraffic::instance().applyInventoryBalances(balances->gem, balances->coin);
    WildCartridgeManager::instance().receiveUnified(inventory);
    dispatch(CHANGE);
    return true;
}

ChestList PlayerInventoryManager::chestList() const {
    std::vector<ChestRecord> records = PlayerChests::chests().value_or(std::vector<ChestRecord>());
    std::erase_if(records, [](const ChestRecord& record) { return record.state == ChestState::Opened; });
    // The lobby's records are replaced by the inventory's chests and all others stay. Opened
    // chests went first, so they do not add to this count.
    const std::size_t lobbyChestsBefore =
        std::erase_if(records, [](const ChestRecord& record) { return isLobbyChestSlot(record.slot); });

    // Three lobby records against four chests are a change already. With equal counts, each chest
    // is compared with its record, which findRecord() takes from the shared list and not from this
    // trimmed copy.
    bool changed = lobbyChestsBefore != _state->chests.size();
    for (const InventoryChest& chest : _state->chests) {
        const ChestRecord* known = findRecord(chest.userChestId);
        changed = changed || !known || !looksTheSame(*known, chest);
        records.push_back(recordOf(chest));
    }
    return {std::move(records), changed};
}

hook::Admission PlayerInventoryManager::onResponseArriving(const hook::Arrival& arrival) {
    // Admitted unread, as chests and rewards have hooks of their own in the constructor.
    if (arrival.name == CMD_SET_USER_CHESTS || arrival.name == CMD_CHEST_REWARD)
        return hook::Admission::Admit;
    try {
        receiveEnvelope(readCarriedInventory(arrival.params), [this] { applyChests(); });
    } catch (const InvalidInventory&) {
        // A contradictory inventory stops only the inventory's own messages. Others may merely
        // carry one along, and the rest of their content still has to arrive.
        return hook::refuseIf(arrival.name == CMD_PLAYER_INVENTORY || arrival.name == CMD_PLAYER_INVENTORY_CHANGED);
    }
    return hook::Admission::Admit;
}

hook::Admission PlayerInventoryManager::onChestsArriving(const CarriedInventory& carried) {
    if (!carried.fromInventory) {
        legacyServer();
    } else if (receiveEnvelope(carried)) {
        // With a fresh state in hand, an operation left without an answer can be sent again.
        retry();
    } else {
        return hook::Admission::Refuse;
    }
    return hook::Admission::Admit;
}

void PlayerInventoryManager::applyChests() const {
    ChestList list = chestList();
    // Only the chests are moved out, so the flag can still be read whatever the order of the
    // arguments.
    ChestTraffic::instance().applyInventoryChests(std::move(list.chests), list.changed);
}

void PlayerInventoryManager::receiveResult(const InventoryAnswer& answer) {
    // Answers that do not belong to the pending operation end here.
    if (!_journal.isPending(answer.clientRequestId))
        return;
    const bool success = answer.success;
    // A failure without a code counts as temporary, which keeps the operation for a retry.
    _reason = success ? "" : answer.reasonCode.value_or(INVENTORY_TEMPORARY_FAILURE);

    // Read while the journal still holds the entry, because the result has to name what was asked
    // for.
    const InventoryRequest sent = readStoredInventoryOperation(_journal.pending());
    const InventoryResult result{
        success, _reason, {sent.action, sent.userChestId, sent.slot, sent.maxGems}, answer.operation};
    // After a temporary failure the waiting ends but the operation is kept; any other answer, a
    // refusal included, closes it.
    if (_reason == INVENTORY_TEMPORARY_FAILURE) {
        _journal.stopWaiting();
    } else {
        _journal.settle();
    }
    dispatch(CHANGE);
    dispatch(INVENTORY_RESULT, result);
    if (success) {
        ChestTraffic::instance().requestUserChests();
        StatsTraffic::instance().requestUserStats();
    }
}

void PlayerInventoryManager::legacyServer() {
    if (supported())
        return;
    _reason = "chest_boosts_disabled";
    dispatch(CHANGE);
}

void PlayerInventoryManager::connectionLost() {
    // Ends the wait without settling: the server may have carried out the operation, so its result
    // is unknown and it stays pending.
    _journal.stopWaiting();
    if (pending())
        _reason = RESULT_UNKNOWN;
    dispatch(CHANGE);
}

bool PlayerInventoryManager::claimRequested(int userChestId) {
    // A claim sent at uptime 20,000 blocks another for the same chest until 35,000. Other chests
    // are not held up.
    if (const auto last = _claimedAt.find(userChestId);
        last != _claimedAt.end() && uptimeMs() - last->second < CLAIM_REPEAT_MS)
        return false;
    _claimedAt[userChestId] = uptimeMs();
    return true;
}

bool PlayerInventoryManager::acceptClaim(int userChestId) {
    // The answer lifts the wait for this chest. Each chest's reward is then accepted once, and a
    // second arrival is refused. Ids of 0 or less name no chest and are let through.
    _claimedAt.erase(userChestId);
    return userChestId <= 0 || _presented.insert(userChestId).second;
}

void PlayerInventoryManager::fail(std::string reason) {
    // Copied first, because the text is moved into the result below. That result has an empty
    // intent, which tells listeners that no answer came.
    _reason = reason;
    dispatch(CHANGE);
    dispatch(INVENTORY_RESULT, {.success = false, .reason = std::move(reason)});
}

}  // namespace brannoc
