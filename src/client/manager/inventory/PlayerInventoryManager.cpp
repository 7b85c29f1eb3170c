#include "client/manager/inventory/PlayerInventoryManager.h"

#include "client/manager/UserData.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/traffic/ChestTraffic.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "protocol/Chests.h"
#include "protocol/Literature.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr std::int64_t CLAIM_REPEAT_MS = 15'000;
constexpr char RESULT_UNKNOWN[] = "inventory_result_unknown";
constexpr char TEMPORARY_FAILURE[] = "inventory_temporary_failure";

EventDispatcher& hub() {
    return Hub::events();
}

const ChestRecord* findRecord(int userChestId) {
    if (const auto& records = UserData::instance().chestData()) {
        if (const auto found = std::ranges::find(*records, userChestId, &ChestRecord::userChestId);
            found != records->end())
            return &*found;
    }
    return nullptr;
}

/// A chest without a finish time cannot be known to be the same.
bool looksTheSame(const ChestRecord& record, const InventoryChest& chest) {
    return record.state == chest.state && record.unlockLane.value_or("") == chest.lane &&
           record.queued.value_or(false) == chest.queued && chest.finishAtMs && record.finishAtMs == chest.finishAtMs;
}

void publishBalances(const Value& balances) {
    UserData& user = UserData::instance();
    hub().dispatch(
        UPDATE_USER_BALANCES,
        user.applyBalances({.gem = balances["gem"].asInt(), .coin = balances["coin"].asInt(), .xp = user.xp()}));
}

}  // namespace

PlayerInventoryManager& PlayerInventoryManager::instance() {
    auto& manager = service<PlayerInventoryManager>();
    manager.bindAccount();
    return manager;
}

PlayerInventoryManager::PlayerInventoryManager()
    : _journal(
          {.storeName = "bq_inventory_operations",
           .idPrefix = "chest_",
           .send = [](const Value& operation) { return ChestTraffic::instance().requestPlayerInventory(operation); },
           .onUnanswered = [this] { fail(RESULT_UNKNOWN); }}) {}

void PlayerInventoryManager::bindAccount() {
    if (!_journal.bindAccount())
        return;
    _state.reset();
    _reason.clear();
    _clockStamp = 0;
    _claimedAt.clear();
    _presented.clear();
}

std::int64_t PlayerInventoryManager::nowMs() const {
    return wallMs() + _clockOffset;
}

int PlayerInventoryManager::secondsUntil(std::int64_t serverMs) const {
    return std::max(0, ceilToInt(static_cast<double>(serverMs - nowMs()) / 1000));
}

int PlayerInventoryManager::remaining(const InventoryChest& chest) const {
    return chest.state == ChestState::Unlocking ? secondsUntil(chest.finishAtMs.value_or(0)) : chest.remainingSeconds;
}

ChestRecord PlayerInventoryManager::recordOf(const InventoryChest& chest) const {
    const ChestRecord* known = findRecord(chest.userChestId);
    return {.slot = chest.slot,
            .arena = known ? known->arena : UserData::instance().currentArena(),
            .chestId = chest.chestId,
            .state = chest.state,
            .remainingSeconds = remaining(chest),
            .catalog = known ? known->catalog : Value::object(),
            .userChestId = chest.userChestId,
            .unlockLane = chest.lane,
            .finishAtMs = chest.finishAtMs,
            .queued = chest.queued};
}

void PlayerInventoryManager::refresh() {
    if (supported()) {
        ChestTraffic::instance().requestPlayerInventory(Value::object({{"action", INVENTORY_ACTION_STATE}}));
    } else {
        ChestTraffic::instance().requestUserChests();
    }
}

void PlayerInventoryManager::execute(const InventoryOperation& operation) {
    if (pending() || !supported())
        return;
    if (!_journal.record(Value::object({{"action", operation.action},
                                        {"inventoryVersion", INVENTORY_VERSION},
                                        {"userChestId", operation.userChestId},
                                        {"slot", operation.slot},
                                        {"maxGems", operation.maxGems}})))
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

bool PlayerInventoryManager::receiveEnvelope(const TypedObject& answer, const std::function<void()>& chestsArrived) {
    if (UserData::instance().userID() <= 0)
        return false;
    bool accepted = false;
    if (answer.has(KEY_PLAYER_INVENTORY))
        accepted = receive(Value::object({{"inventory", answer.getJson(KEY_PLAYER_INVENTORY)}}), chestsArrived);
    if (const Value data = answer.getJson("data"); data.has("inventory"))
        accepted = receive(data, chestsArrived);
    return accepted;
}

bool PlayerInventoryManager::receive(const Value& snapshot, const std::function<void()>& chestsArrived) {
    const Value& inventory = snapshot["inventory"];
    if (inventory["version"].asInt() != INVENTORY_VERSION || !inventory["items"].isArray())
        return false;
    const std::int64_t revision = inventory["revision"].asInt64();
    if (!inventory["revision"].isInteger() || revision < 1)
        throw InvalidInventory("Invalid inventory revision");
    const std::optional<std::int64_t> serverTime = snapshot["serverTimeMs"].optionalInt64();
    const bool isEarlier = serverTime && *serverTime < _clockStamp;
    if (_state && (revision < _state->revision || (revision == _state->revision && isEarlier)))
        return false;

    std::vector<InventoryItem> items = readInventoryItems(inventory["items"]);
    InventoryState& state = _state ? *_state : _state.emplace();
    state.revision = revision;
    state.items = std::move(items);
    state.unlocked = !inventory["unlocked"].isFalse();
    state.boostsEnabled = snapshot["boostsEnabled"].boolOr(state.boostsEnabled);
    if (serverTime && !isEarlier) {
        _clockStamp = *serverTime;
        _clockOffset = _clockStamp - wallMs();
    }
    if (const Value& shift = snapshot["nightShift"]; !shift.isAbsent()) {
        state.nightShiftActive = shift["active"].asBool();
        state.nightShiftPending = static_cast<int>(shift["pending"].size());
    }
    if (const Value& chests = snapshot["chests"]; chests.isArray()) {
        state.chests.clear();
        std::ranges::transform(chests.items(), std::back_inserter(state.chests), InventoryChest::read);
        if (chestsArrived)
            chestsArrived();
    }
    if (snapshot["balances"].hasValue())
        publishBalances(snapshot["balances"]);
    WildCartridgeManager::instance().receiveUnified(inventory);
    dispatch(CHANGE);
    return true;
}

ChestList PlayerInventoryManager::chestList() const {
    std::vector<ChestRecord> records = UserData::instance().chestData().value_or(std::vector<ChestRecord>());
    std::erase_if(records, [](const ChestRecord& record) { return record.state == ChestState::Opened; });
    const std::size_t lobbyChestsBefore =
        std::erase_if(records, [](const ChestRecord& record) { return isLobbyChestSlot(record.slot); });

    bool changed = lobbyChestsBefore != _state->chests.size();
    for (const InventoryChest& chest : _state->chests) {
        const ChestRecord* known = findRecord(chest.userChestId);
        changed = changed || !known || !looksTheSame(*known, chest);
        records.push_back(recordOf(chest));
    }
    return {std::move(records), changed};
}

void PlayerInventoryManager::receiveResult(const TypedObject& answer) {
    if (!_journal.isPending(answer.getString("clientRequestId")))
        return;
    const bool success = answer.getBool(KEY_SUCCESS);
    _reason = success ? "" : answer.getString(KEY_REASON_CODE, TEMPORARY_FAILURE);

    const Value& sent = _journal.pending();
    const Value done = answer.getJson("data")["operation"];
    const InventoryResult result{
        success,
        _reason,
        {sent["action"].asText(), sent["userChestId"].asInt(), sent["slot"].asInt(), sent["maxGems"].asInt()},
        {done["action"].textOr(""), done["itemSpent"].textOr(""), done["reason"].textOr(""),
         done["userChestId"].asInt()}};
    if (_reason == TEMPORARY_FAILURE) {
        _journal.stopWaiting();
    } else {
        _journal.settle();
    }
    dispatch(CHANGE);
    dispatch(INVENTORY_RESULT, result);
    if (success) {
        ChestTraffic::instance().requestUserChests();
        PlayerTraffic::instance().requestUserStats();
    }
}

void PlayerInventoryManager::legacyServer() {
    if (supported())
        return;
    _reason = "chest_boosts_disabled";
    dispatch(CHANGE);
}

void PlayerInventoryManager::connectionLost() {
    _journal.stopWaiting();
    if (pending())
        _reason = RESULT_UNKNOWN;
    dispatch(CHANGE);
}

bool PlayerInventoryManager::claimRequested(int userChestId) {
    if (const auto last = _claimedAt.find(userChestId);
        last != _claimedAt.end() && uptimeMs() - last->second < CLAIM_REPEAT_MS)
        return false;
    _claimedAt[userChestId] = uptimeMs();
    return true;
}

bool PlayerInventoryManager::acceptClaim(int userChestId) {
    _claimedAt.erase(userChestId);
    return userChestId <= 0 || _presented.insert(userChestId).second;
}

void PlayerInventoryManager::fail(std::string reason) {
    _reason = reason;
    dispatch(CHANGE);
    dispatch(INVENTORY_RESULT, {.success = false, .reason = std::move(reason)});
}

}  // namespace brannoc
