#include "client/manager/pass/BattlePassManager.h"

#include "client/log/GameLog.h"
#include "client/manager/inventory/WildCartridgeManager.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/model/BattlePassRules.h"
#include "client/server/traffic/BattlePassTraffic.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/util/StringUtil.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/BattlePass.h"
#include "protocol/Common.h"
#include "protocol/RewardAmount.h"
#include "protocol/Rooms.h"

#include <algorithm>
#include <stdexcept>

namespace brannoc {
namespace {

// The stored record's keys.
constexpr char PRESENTATIONS[] = "presentations";
constexpr char SEEN[] = "seen";
constexpr char INTENT[] = "intent";
constexpr char BULK[] = "bulk";
constexpr char BULK_SEASON[] = "bulkSeason";
// Of the claim that is under way, and of each receipt that waits to be shown
constexpr char REWARD_ID[] = "rewardId";
constexpr char OPTION_ID[] = "optionId";
constexpr char SEASON_ID[] = "seasonId";
constexpr char REWARD[] = "reward";
constexpr char GRANTED[] = "granted";
constexpr char CHEST_ID[] = "chestId";
constexpr char CHEST_GRADE[] = "rewardTier";

/// The claim that is under way, kept until its receipt has come.
struct ClaimIntent {
    static std::optional<ClaimIntent> read(const Value& stored) {
        if (!stored.isObject())
            return std::nullopt;
        return ClaimIntent{stored[REWARD_ID].asInt64(), stored[OPTION_ID].asText(), stored[SEASON_ID].asInt64(),
                           stored[REWARD]};
    }

    Value record() const {
        return Value::object({{REWARD_ID, rewardId}, {OPTION_ID, optionId}, {SEASON_ID, seasonId}, {REWARD, reward}});
    }

    std::int64_t rewardId = 0;
    std::string optionId;
    std::int64_t seasonId = 0;
    /// As the season gave it, stored whole so that a claim stored by an earlier game reads back as it was.
    Value reward;
};

PassReceipt readReceipt(const Value& stored) {
    return {stored[REWARD_ID].asInt64(), readRewardAmounts(stored[GRANTED]), stored[CHEST_ID].asInt(),
            stored[CHEST_GRADE].asInt()};
}

Value receiptRecord(const PassReceipt& receipt) {
    return Value::object({{REWARD_ID, receipt.rewardId},
                          {GRANTED, rewardAmountsDocument(receipt.granted)},
                          {CHEST_GRADE, receipt.rewardTier},
                          {CHEST_ID, receipt.chestId}});
}

EventDispatcher& hub() {
    return Hub::events();
}

}  // namespace

BattlePassManager& BattlePassManager::instance() {
    return service<BattlePassManager>();
}

BattlePassManager::BattlePassManager() : _store(NamedStore::open("bq_battle_pass")) {
    listen(hub(), BATTLE_PASS, &BattlePassManager::onAnswer);
    listen(hub(), DISCONNECT, &BattlePassManager::onDisconnect);
    listen(hub(), ROOM_JOIN, &BattlePassManager::onRoomJoin);
}

void BattlePassManager::bindAccount() {
    std::string scope = accountScope();
    if (scope == _session.scope)
        return;
    ++_serial;
    _session = {std::move(scope)};
    // The record is made whole here, and reaches the disk with the next write. Bulk claims are no longer made, and what
    // an older version kept of them is dropped.
    Value& stored = _store.data().edit(_session.scope);
    if (!stored.isObject())
        stored = Value::object();
    if (!stored[PRESENTATIONS].isArray())
        stored.set(PRESENTATIONS, Value::array());
    if (!stored[SEEN].isObject())
        stored.set(SEEN, Value::object());
    stored.erase(BULK);
    stored.erase(BULK_SEASON);
}

// Seasons

void BattlePassManager::enterMenu() {
    bindAccount();
    _session.pending.clear();
    selectSeason(0);
}

void BattlePassManager::view(bool active) {
    _viewing = active;
    if (!active)
        return;
    bindAccount();
    if (_session.selectedSeason != 0 || (!rewardsReady() && !_session.pending.contains(PassAction::State))) {
        enterMenu();
    } else if (rewardsReady()) {
        resumeClaim();
    }
}

void BattlePassManager::selectSeason(std::int64_t seasonId) {
    _session.selectedSeason = seasonId;
    _session.state.reset();
    _session.rewards.clear();
    _session.rewardsReady = false;
    _session.pending.erase(PassAction::State);
    const bool sent = request(PassAction::State, seasonId, [&](std::string_view token) {
        return BattlePassTraffic::instance().requestState(seasonId, token);
    });
    _session.reason = sent ? "" : PASS_UNAVAILABLE;
    dispatch(CHANGE);
}

std::int64_t BattlePassManager::now() const {
    return _session.clockOffset ? *_session.clockOffset + uptimeMs() : wallMs();
}

int BattlePassManager::claimableCount() const {
    if (!rewardsReady() || !state() || !current() || state()->seasonId != current()->seasonId)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        _session.rewards, [this](const PassPart& part) { return !locked(part) && part.reward.isValid(); }));
}

// Claims

const PassPart* BattlePassManager::part(PassPlace place) const {
    const auto found = std::ranges::find(_session.rewards, place, &PassPart::place);
    return found == _session.rewards.end() ? nullptr : &*found;
}

bool BattlePassManager::locked(const PassPart& part) const {
    return part.place.track == PassTrack::Premium && !(state() && state()->premium);
}

bool BattlePassManager::busy() const {
    return record().has(INTENT) || _session.pending.contains(PassAction::Claim);
}

bool BattlePassManager::claim(const PassPart& part, const std::string& optionId) {
    if (accountScope() != _session.scope || busy() || !state() || part.seasonId != state()->seasonId || locked(part) ||
        !part.reward.isValid())
        return false;
    if (part.reward.options.empty() ? !optionId.empty() : !BattlePassRules::option(part.reward, optionId))
        return false;

    const ClaimIntent intent{part.id, optionId, part.seasonId, part.rewardJson};
    const bool stored = write(Value(record()).set(INTENT, intent.record()));
    _session.reason = stored ? "" : PASS_STORAGE_FAILED;
    resumeClaim();
    dispatch(CHANGE);
    return stored;
}

void BattlePassManager::resumeClaim() {
    const std::optional<ClaimIntent> intent = ClaimIntent::read(record()[INTENT]);
    if (!intent)
        return;
    request(PassAction::Claim, intent->rewardId, [&](std::string_view token) {
        return BattlePassTraffic::instance().requestClaim(intent->rewardId, intent->optionId, token);
    });
}

bool BattlePassManager::request(PassAction action, std::int64_t id, const std::function<bool(std::string_view)>& send) {
    if (_session.pending.contains(action) || !hasAccount())
        return false;
    const std::string token = concat("pass_", StringUtil::base36(++_serial), "_", StringUtil::base36(wallMs()));
    try {
        if (!send(token))
            return false;
    } catch (const std::invalid_argument& error) {
        GameLog::print("BATTLE PASS ::: not sent", error.what());
        return false;
    }
    _session.pending[action] = {token, id};
    return true;
}

// Receipts

std::optional<PassReceipt> BattlePassManager::presentation() const {
    const Value& oldest = record()[PRESENTATIONS][0];
    if (!oldest.isObject())
        return {};
    return readReceipt(oldest);
}

bool BattlePassManager::isQueued(std::int64_t rewardId) const {
    return std::ranges::any_of(record()[PRESENTATIONS].items(),
                               [&](const Value& receipt) { return receipt[REWARD_ID] == rewardId; });
}

bool BattlePassManager::isKnown(std::int64_t rewardId) const {
    return record()[SEEN].has(concat(rewardId)) || isQueued(rewardId);
}

void BattlePassManager::acknowledgePresentation(std::int64_t rewardId) {
    if (record()[PRESENTATIONS][0][REWARD_ID] != rewardId)
        return;
    Value changed = record();
    std::vector<Value>& queue = changed.edit(PRESENTATIONS).editItems();
    queue.erase(queue.begin());
    changed.edit(SEEN).set(concat(rewardId), true);
    if (!write(std::move(changed)))
        _session.reason = PASS_STORAGE_FAILED;
    dispatch(CHANGE);
}

const Value& BattlePassManager::record() const {
    return std::as_const(_store).data()[_session.scope];
}

bool BattlePassManager::write(Value changed) {
    Value former = record();
    _store.data().set(_session.scope, std::move(changed));
    if (_store.flush())
        return true;
    _store.data().set(_session.scope, std::move(former));
    return false;
}

// The hub's events

void BattlePassManager::onAnswer(const PassAnswer& answer) {
    bindAccount();
    const auto asked = answer.kind ? _session.pending.find(*answer.kind) : _session.pending.end();
    if (asked == _session.pending.end() || asked->second.token != answer.token)
        return;
    const std::int64_t id = _session.pending.extract(asked).mapped().id;
    _session.reason = !answer.success                    ? answer.reason
                      : answer.kind == PassAction::State ? acceptState(answer.state)
                                                         : acceptReceipt(answer.receipt, id);
    if (!reason().empty())
        fail(*answer.kind);
    dispatch(CHANGE);
}

std::string BattlePassManager::acceptState(std::optional<PassState> fresh) {
    const std::int64_t selected = _session.selectedSeason;
    if (!fresh || (selected != 0 && (!fresh->available || fresh->seasonId != selected)))
        return PASS_UNAVAILABLE;

    _session.clockOffset = fresh->serverTime - uptimeMs();
    _session.archive = fresh->archive;
    _session.rewards = fresh->unclaimedRewards;
    std::erase_if(_session.rewards, [this](const PassPart& part) { return isKnown(part.id); });
    _session.rewardsReady = true;
    if (selected == 0)
        _session.current = fresh;
    _session.state = std::move(fresh);
    resumeClaim();
    return {};
}

std::string BattlePassManager::acceptReceipt(const std::optional<PassClaimReceipt>& receipt, std::int64_t rewardId) {
    Value changed = record();
    const ClaimIntent intent = ClaimIntent::read(changed[INTENT]).value_or(ClaimIntent{});
    const std::string& optionId = intent.optionId;
    if (!receipt || receipt->rewardId != rewardId || receipt->selectedOption != optionId)
        return PASS_UNAVAILABLE;

    if (!isKnown(rewardId)) {
        const RewardItem chest = BattlePassRules::claimedChest(RewardItem::read(intent.reward), optionId);
        changed.edit(PRESENTATIONS).push(receiptRecord({rewardId, receipt->granted, chest.chestId, chest.rewardTier}));
    }
    changed.erase(INTENT);
    if (!write(std::move(changed)))
        return PASS_STORAGE_FAILED;

    std::erase_if(_session.rewards, [&](const PassPart& part) { return part.id == rewardId; });
    WildCartridgeManager::instance().receiveBattlePass(*receipt);
    StatsTraffic::instance().requestUserStats();
    CartridgeTraffic::instance().requestUserCartridges();
    return {};
}

void BattlePassManager::fail(PassAction action) {
    if (action == PassAction::State) {
        _session.rewardsReady = false;
    } else if (reason() != PASS_UNAVAILABLE && reason() != PASS_STORAGE_FAILED &&
               reason() != REFUSED_NOT_AUTHENTICATED) {
        // A final refusal. Should the claim outlive a failed write, it is only refused again.
        _store.data().edit(_session.scope).erase(INTENT);
        static_cast<void>(_store.flush());
    }
}

void BattlePassManager::onDisconnect() {
    bindAccount();
    const bool reloadDue =
        _session.reloadDue || _viewing || state() || current() || _session.pending.contains(PassAction::State);
    _session = {.scope = _session.scope,
                .reason = record().has(INTENT) ? PASS_RESULT_UNKNOWN : "",
                .selectedSeason = _session.selectedSeason,
                .clockOffset = _session.clockOffset,
                .reloadDue = reloadDue};
    dispatch(CHANGE);
}

void BattlePassManager::onRoomJoin(const RoomJoin& join) {
    if (!join.success || join.roomName != VAL_LOBBY_ROOM_NAME || !_session.reloadDue || !hasAccount())
        return;
    bindAccount();
    _session.reloadDue = false;
    if (!_session.pending.contains(PassAction::State))
        selectSeason(_session.selectedSeason);
}

}  // namespace brannoc
