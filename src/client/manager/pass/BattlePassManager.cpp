/*
 * Loads battle pass seasons, claims their rewards and queues the receipts until they have been
 * shown. The session holds what is known in this run and is replaced when the account changes or
 * the connection drops; the record is kept on disk with the claim under way, the waiting receipts
 * and the rewards already shown. A claim is written to the record before it is requested, so
 * resumeClaim can repeat it after a lost connection or a restart. Answers are matched to their
 * request by token in onAnswer, then go to acceptState or acceptReceipt, and CHANGE tells the
 * listeners.
 */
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
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/AnswerKeys.h"
#include "protocol/BattlePass.h"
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
// Of the claim that is under way, and of each receipt that waits to be shown
constexpr char REWARD_ID[] = "rewardId";
constexpr char OPTION_ID[] = "optionId";
constexpr char SEASON_ID[] = "seasonId";
constexpr char REWARD[] = "reward";
constexpr char GRANTED[] = "granted";
constexpr char CHEST_ID[] = "chestId";
constexpr char CHEST_GRADE[] = "rewardTier";

PassReceipt readReceipt(const Value& stored) {
    return {stored[REWARD_ID].asInt64(), readRewardAmounts(stored[GRANTED]), stored[CHEST_ID].asInt(),
            stored[CHEST_GRADE].asInt()};
}

Value receiptDocument(const PassReceipt& receipt) {
    return Value::object({{REWARD_ID, receipt.rewardId},
                          {GRANTED, rewardAmountsDocument(receipt.granted)},
                          {CHEST_GRADE, receipt.rewardTier},
                          {CHEST_ID, receipt.chestId}});
}

/// Bulk claims are no longer made, and what an older version kept of them is not read.
PassRecord readRecord(const Value& stored) {
    PassRecord record;
    for (const Value& receipt : stored[PRESENTATIONS].items()) {
        if (receipt.isObject())
            record.presentations.push_back(readReceipt(receipt));
    }
    for (const Value::Member& seen : stored[SEEN].members()) {
        // The reward ids are the keys of an object here, and a key that is no whole number is
        // skipped.
        if (const std::optional<std::int64_t> rewardId = parseInteger(seen.key))
            record.seen.push_back(*rewardId);
    }
    // A stored intent makes the manager busy until the claim is settled, also in a later run.
    if (const Value& intent = stored[INTENT]; intent.isObject()) {
        record.intent = PassRecord::Intent{intent[REWARD_ID].asInt64(), intent[OPTION_ID].asText(),
                                           intent[SEASON_ID].asInt64(), intent[REWARD]};
    }
    return record;
}

/// In the layout that the file has always had.
Value recordDocument(const PassRecord& record) {
    Value presentations = Value::array();
    for (const PassReceipt& receipt : record.presentations) {
        presentations.push(receiptDocument(receipt));
    }
    Value seen = Value::object();
    // Ids serve as keys, so 42 is stored as "42": true and a duplicate collapses into one entry.
    for (const std::int64_t rewardId : record.seen) {
        seen.set(concat(rewardId), true);
    }
    Value document = Value::object({{PRESENTATIONS, std::move(presentations)}, {SEEN, std::move(seen)}});
    if (const std::optional<PassRecord::Intent>& intent = record.intent) {
        document.set(INTENT, Value::object({{REWARD_ID, intent->rewardId},
                                            {OPTION_ID, intent->optionId},
                                            {SEASON_ID, intent->seasonId},
                                            {REWARD, intent->reward}}));
    }
    return document;
}

EventDispatcher& hub() {
    return Hub::events();
}

}  // namespace

bool PassRecord::isQueued(std::int64_t rewardId) const {
    return std::ranges::find(presentations, rewardId, &PassReceipt::rewardId) != presentations.end();
}

// Both places count, because a reward enters the seen list only when its receipt is acknowledged.
bool PassRecord::isKnown(std::int64_t rewardId) const {
    return std::ranges::find(seen, rewardId) != seen.end() || isQueued(rewardId);
}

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
    // The new session has nothing pending, so a late answer to the former account's request finds
    // no match.
    _session = {std::move(scope)};
    // The record is made whole here, and reaches the disk with the next write.
    _record = readRecord(std::as_const(_store).data()[_session.scope]);
    _store.data().set(_session.scope, recordDocument(_record));
}

// Seasons

void BattlePassManager::enterMenu() {
    bindAccount();
    // Forgets a pending claim request too, since resumeClaim could not send it again while it is
    // listed. The stored intent is not touched.
    _session.pending.clear();
    // Season 0 asks for the current one.
    selectSeason(0);
}

void BattlePassManager::view(bool active) {
    _viewing = active;
    if (!active)
        return;
    bindAccount();
    // Reloads if another season was selected, or if nothing is loaded and no state is on its way.
    // While a state is on its way there is nothing to do, as its arrival resumes the claim.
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
    // Otherwise request would refuse the new season as a duplicate. The answer to the dropped
    // request no longer matches a token and is ignored.
    _session.pending.erase(PassAction::State);
    const bool sent = request(PassAction::State, seasonId, [&](std::string_view token) {
        return BattlePassTraffic::instance().requestState(seasonId, token);
    });
    _session.reason = sent ? "" : wireName(PassRefusal::Unavailable);
    dispatch(CHANGE);
}

// Runs on from the server's time by uptime: a state with time 10000 at uptime 400 gives the offset
// 9600, so at uptime 1400 it is 11000. Until the first state the device's clock stands in.
std::int64_t BattlePassManager::now() const {
    return _session.clockOffset ? *_session.clockOffset + uptimeMs() : wallMs();
}

// Counts only while the loaded season is the current one, so looking at another season gives 0.
int BattlePassManager::claimableCount() const {
    if (!rewardsReady() || !state() || !current() || state()->seasonId != current()->seasonId)
        return 0;
    return static_cast<int>(std::ranges::count_if(
        _session.rewards, [this](const PassPart& part) { return !locked(part) && part.reward.isValid(); }));
}

// Claims

const PassPart* BattlePassManager::part(PassPlace place) const {
    // The pointer leads into the session's rewards and does not outlast a reload, a settled claim
    // or a disconnect.
    const auto found = std::ranges::find(_session.rewards, place, &PassPart::place);
    return found == _session.rewards.end() ? nullptr : &*found;
}

// While no state is loaded, premium parts count as locked.
bool BattlePassManager::locked(const PassPart& part) const {
    return part.place.track == PassTrack::Premium && !(state() && state()->premium);
}

// The stored intent alone is enough: after a disconnect no request is pending, yet the claim is
// still open.
bool BattlePassManager::busy() const {
    return _record.intent || _session.pending.contains(PassAction::Claim);
}

bool BattlePassManager::claim(const PassPart& part, const std::string& optionId) {
    // A changed account is refused instead of bound, since the part was read from the session of
    // the former one.
    if (accountScope() != _session.scope || busy() || !state() || part.seasonId != state()->seasonId || locked(part) ||
        !part.reward.isValid())
        return false;
    // A reward without options must come without an option id, and one with options needs an id
    // that it offers.
    if (part.reward.options.empty() ? !optionId.empty() : !BattlePassRules::option(part.reward, optionId))
        return false;

    // Works on a copy, so a failed write leaves the record without an intent.
    PassRecord changed = _record;
    changed.intent = {part.id, optionId, part.seasonId, part.rewardJson};
    const bool stored = write(std::move(changed));
    _session.reason = stored ? "" : PASS_STORAGE_FAILED;
    // Does nothing if the write failed, as there is then no intent to send.
    resumeClaim();
    dispatch(CHANGE);
    // True means that the claim is recorded, not that it has been sent.
    return stored;
}

void BattlePassManager::resumeClaim() {
    const std::optional<PassRecord::Intent>& intent = _record.intent;
    if (!intent)
        return;
    // The result is not needed: an unsent claim keeps its intent and is tried again at the next
    // resume.
    request(PassAction::Claim, intent->rewardId, [&](std::string_view token) {
        return BattlePassTraffic::instance().requestClaim(intent->rewardId, intent->optionId, token);
    });
}

bool BattlePassManager::request(PassAction action, std::int64_t id, const std::function<bool(std::string_view)>& send) {
    // One request per action at a time, so a repeated resumeClaim does not send the claim twice.
    if (_session.pending.contains(action) || !hasAccount())
        return false;
    // The serial tells the requests of one run apart, and the time those of different runs.
    const std::string token = concat("pass_", StringUtil::base36(++_serial), "_", StringUtil::base36(wallMs()));
    try {
        if (!send(token))
            return false;
    } catch (const std::invalid_argument& error) {
        GameLog::print("BATTLE PASS ::: not sent", error.what());
        return false;
    }
    // Noted only after a successful send, so a request that failed to go out does not block the
    // next try.
    _session.pending[action] = {token, id};
    return true;
}

// Receipts

std::optional<PassReceipt> BattlePassManager::presentation() const {
    if (_record.presentations.empty())
        return {};
    return _record.presentations.front();
}

bool BattlePassManager::isQueued(std::int64_t rewardId) const {
    return _record.isQueued(rewardId);
}

void BattlePassManager::acknowledgePresentation(std::int64_t rewardId) {
    // Only the receipt at the front can be acknowledged. A second call for the same one does
    // nothing, because it is gone by then.
    if (_record.presentations.empty() || _record.presentations.front().rewardId != rewardId)
        return;
    PassRecord changed = _record;
    changed.presentations.erase(changed.presentations.begin());
    if (std::ranges::find(changed.seen, rewardId) == changed.seen.end())
        changed.seen.push_back(rewardId);
    // After a failed write the receipt is still at the front and is presented again.
    if (!write(std::move(changed)))
        _session.reason = PASS_STORAGE_FAILED;
    dispatch(CHANGE);
}

bool BattlePassManager::write(PassRecord changed) {
    _store.data().set(_session.scope, recordDocument(changed));
    // The record in memory changes only once the disk has the new one, so the two do not drift
    // apart.
    if (_store.flush()) {
        _record = std::move(changed);
        return true;
    }
    // Puts the former record back, or a later flush would carry the rejected change to the disk.
    _store.data().set(_session.scope, recordDocument(_record));
    return false;
}

// The hub's events

void BattlePassManager::onAnswer(const PassAnswer& answer) {
    // Binding comes first: if the account has changed, this empties the pending requests and the
    // answer is dropped below.
    bindAccount();
    const auto asked = answer.kind ? _session.pending.find(*answer.kind) : _session.pending.end();
    if (asked == _session.pending.end() || asked->second.token != answer.token)
        return;
    // Taken out before the answer is handled, so the action is free to be requested again. The id
    // is kept for checking the receipt.
    const std::int64_t id = _session.pending.extract(asked).mapped().id;
    // Both accept methods return an empty reason for success, so a refusal by the server and an
    // unusable answer end up in the same place.
    _session.reason = !answer.success                    ? answer.reason
                      : answer.kind == PassAction::State ? acceptState(answer.state)
                                                         : acceptReceipt(answer.receipt, id);
    if (!reason().empty())
        fail(*answer.kind);
    dispatch(CHANGE);
}

std::string BattlePassManager::acceptState(std::optional<PassState> fresh) {
    const std::int64_t selected = _session.selectedSeason;
    // When the current season was asked for, any season is taken, even one that is not available.
    // A chosen season has to be available and the one selected.
    if (!fresh || (selected != 0 && (!fresh->available || fresh->seasonId != selected)))
        return std::string(wireName(PassRefusal::Unavailable));

    _session.clockOffset = fresh->serverTime - uptimeMs();
    _session.archive = fresh->archive;
    _session.rewards = fresh->unclaimedRewards;
    // Leaves out rewards whose receipt is already queued or shown, so they are not offered again.
    std::erase_if(_session.rewards, [this](const PassPart& part) { return _record.isKnown(part.id); });
    _session.rewardsReady = true;
    // An answer for a chosen season leaves the current one as it was. The copy has to be made
    // before the state is moved away.
    if (selected == 0)
        _session.current = fresh;
    _session.state = std::move(fresh);
    // Sends a claim that was left open by an earlier connection or run.
    resumeClaim();
    return {};
}

std::string BattlePassManager::acceptReceipt(const std::optional<PassClaimReceipt>& receipt, std::int64_t rewardId) {
    PassRecord changed = _record;
    const PassRecord::Intent intent = changed.intent.value_or(PassRecord::Intent{});
    const std::string& optionId = intent.optionId;
    // The receipt must name both the reward and the option of the stored claim. A mismatch gives a
    // reason that fail does not treat as final, so the intent stays.
    if (!receipt || receipt->rewardId != rewardId || receipt->selectedOption != optionId)
        return std::string(wireName(PassRefusal::Unavailable));

    // A claim that is sent again may bring a receipt that is already held, which must not be shown
    // twice.
    if (!changed.isKnown(rewardId)) {
        // The chest comes from the reward stored with the intent, so it is known even when the
        // season's rewards are not loaded.
        const RewardItem chest = BattlePassRules::claimedChest(RewardItem::read(intent.reward), optionId);
        changed.presentations.push_back({rewardId, receipt->granted, chest.chestId, chest.rewardTier});
    }
    // The receipt is queued and the intent removed in the same write. If that fails, the intent is
    // still there and the claim can be repeated.
    changed.intent.reset();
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
        // The rewards then count as not loaded, which makes the next view ask again.
        _session.rewardsReady = false;
    } else if (reason() != wireName(PassRefusal::Unavailable) && reason() != PASS_STORAGE_FAILED &&
               reason() != REFUSED_NOT_AUTHENTICATED) {
        // A final refusal. Should the claim outlive a failed write, it is only refused again.
        _record.intent.reset();
        _store.data().set(_session.scope, recordDocument(_record));
        static_cast<void>(_store.flush());
    }
}

void BattlePassManager::onDisconnect() {
    bindAccount();
    // Worked out before the session is replaced, since it reads the state and the pending requests
    // that are about to go. An earlier reload that is still due stays due.
    const bool reloadDue =
        _session.reloadDue || _viewing || state() || current() || _session.pending.contains(PassAction::State);
    // Fields not named here fall back to their defaults, which drops the state, the rewards and
    // the pending requests. Scope, selected season and clock offset survive.
    _session = {.scope = _session.scope,
                .reason = _record.intent ? PASS_RESULT_UNKNOWN : "",
                .selectedSeason = _session.selectedSeason,
                .clockOffset = _session.clockOffset,
                .reloadDue = reloadDue};
    dispatch(CHANGE);
}

void BattlePassManager::onRoomJoin(const RoomJoin& join) {
    // Only joining the lobby starts the reload; other rooms leave it due.
    if (!join.success || join.roomName != VAL_LOBBY_ROOM_NAME || !_session.reloadDue || !hasAccount())
        return;
    bindAccount();
    // Cleared first, so joining the lobby again does not reload without another disconnect.
    _session.reloadDue = false;
    // A view opened in the meantime may have asked already. Either way the arriving state resumes
    // an open claim.
    if (!_session.pending.contains(PassAction::State))
        selectSeason(_session.selectedSeason);
}

}  // namespace brannoc
