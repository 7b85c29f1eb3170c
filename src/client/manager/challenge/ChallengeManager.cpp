/*
 * Keeps the player's view of the challenge in step with the server. Requests leave through send
 * and the channel; answers arrive at onAnswer, which passes them to the accept method of their
 * kind and raises CHANGE. `_account` holds what survives a lost connection and `_link` what does
 * not; a change of account resets both. Server time orders the news, so an older summary, state or
 * push does not replace a newer one. A clock, running only while something needs it, drives
 * timeouts, retries and the polls that are due.
 */
#include "client/manager/challenge/ChallengeManager.h"

#include "client/lang/TextManager.h"
#include "client/manager/challenge/ChallengeBannerManager.h"
#include "client/server/battle/BattleEntryTraffic.h"
#include "client/server/hub/AccountScope.h"
#include "client/server/model/PlayerProgress.h"
#include "client/server/model/PlayerSettings.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/util/PlatformUtil.h"
#include "client/util/PresentationName.h"
#include "platform/core/NamedStore.h"
#include "platform/core/Runtime.h"
#include "protocol/Challenge.h"
#include "protocol/Rooms.h"

#include <algorithm>

namespace brannoc {
namespace {

using enum ChallengeAction;

constexpr double CLOCK_INTERVAL_MS = 1000;
constexpr int MAX_SETTLEMENT_DELAY_MS = 60'000;

}  // namespace

ChallengeManager& ChallengeManager::instance() {
    return service<ChallengeManager>();
}

ChallengeManager::ChallengeManager() : _store(NamedStore::open("challengeOperations")) {
    EventDispatcher& hub = Hub::events();
    listen(hub, CHALLENGE, &ChallengeManager::onAnswer);
    listen(hub, DISCONNECT, &ChallengeManager::onDisconnect);
    listen(hub, ROOM_JOIN, &ChallengeManager::onRoomJoin);
    listen(hub, hook::BATTLE_ANNOUNCING, &ChallengeManager::cancel);
    listen(hub, hook::BATTLE_DATA_ARRIVING, &ChallengeManager::onBattleData);
    // A desktop application gets no such listeners, so losing the focus there does not cancel a
    // search.
    if (!PlatformUtil::isDesktop()) {
        listen(Runtime::current(), ACTIVATE, [this] { onForegroundChanged(true); });
        listen(Runtime::current(), DEACTIVATE, [this] { onForegroundChanged(false); });
    }
}

// Called before answers, requests and room joins are handled, so that nothing of a former account
// is mixed with the new one's. With an unchanged scope it does nothing.
void ChallengeManager::bindAccount() {
    std::string scope = accountScope();
    if (scope == _account.scope)
        return;
    _account = {.scope = std::move(scope), .receivedAt = uptimeMs()};
    _account.journal = storedJournal();
    _link = {};
    // Empties the channel too: an answer that was meant for the former account then finds no
    // request and is dropped.
    _channel.clear();
    ChallengeBannerManager::instance().select({}, 0, {});
}

void ChallengeManager::refresh() {
    bindAccount();
    send(State);
}

void ChallengeManager::loadSummary() {
    bindAccount();
    send(Summary);
}

void ChallengeManager::reload() {
    refresh();
    loadRewards();
}

void ChallengeManager::setActiveView(bool shown) {
    _activeView = shown;
    updateClock();
}

void ChallengeManager::setMenuView(bool shown) {
    _menuView = shown;
    updateClock();
}

// What the player may do

std::int64_t ChallengeManager::now() const {
    // The last server time, moved on by the uptime since it arrived, so the device's clock plays
    // no part. A time of 1,000,000 received at uptime 5,000 reads 1,003,000 at uptime 8,000.
    return _account.serverAt + uptimeMs() - _account.receivedAt;
}

bool ChallengeManager::levelEligible() const {
    return enabled() && PlayerProgress::level() >= minimumLevel();
}

std::string ChallengeManager::eventName() const {
    return presentationName(overview() ? overview()->presentation : Presentation(), PlayerSettings::language(),
                            TextManager::getString("challenge_title"));
}

// Points into the held state, so the result must not be kept beyond the next state, which replaces
// the list.
const ChallengeRun* ChallengeManager::run() const {
    if (!state())
        return nullptr;
    const auto found = std::ranges::find(state()->runs, state()->participation.activeRunId, &ChallengeRun::id);
    return found == state()->runs.end() ? nullptr : &*found;
}

// Falls back to the first listed run of the state's occurrence when none is active, so that there
// is still one to show.
const ChallengeRun* ChallengeManager::displayRun() const {
    if (!state() || run())
        return run();
    const auto found = std::ranges::find(state()->runs, state()->occurrenceId, &ChallengeRun::occurrenceId);
    return found == state()->runs.end() ? nullptr : &*found;
}

int ChallengeManager::entryPrice() const {
    // The first attempt costs nothing; with at least one behind the player, the retry price
    // applies. Zero also stands for "no state yet".
    return state() && state()->participation.attempts > 0 ? state()->rules.retryGems : 0;
}

bool ChallengeManager::canPlay() const {
    // A summary or a push can move the overview on to another occurrence while the state is still
    // that of the last one. Playing has to wait until both agree.
    return state() && open() && state()->occurrenceId == overview()->occurrenceId && levelEligible() && !isEngaged() &&
           !state()->matchUnresolved && !busy(Enter);
}

bool ChallengeManager::canEnter() const {
    // An active run rules out entering and is required for queueing, so canEnter and canQueue are
    // not true together.
    return canPlay() && !run() && !busy(State) && state()->entryEnabled && now() < state()->entryClosesAt();
}

bool ChallengeManager::canQueue() const {
    return canPlay() && run() && !busy(Queue) && !busy(Cancel) && state()->matchmakingEnabled;
}

// Requests and answers

bool ChallengeManager::send(ChallengeAction action, ChallengeRequest values, int attempts) {
    // An action counts as busy while it awaits its answer or its retry, so repeated calls do not
    // pile up requests.
    if (busy(action))
        return false;
    // A request that could not leave gets no retry; the player is told at once.
    if (!_channel.send(action, {.values = std::move(values), .attempts = attempts})) {
        fail(action, wireName(ChallengeRefusal::Unavailable));
        notify();
        return false;
    }
    updateClock();
    return true;
}

void ChallengeManager::fail(ChallengeAction action, std::string_view reason) {
    _account.reason = reason;
    // Remembers whose reason it is, so that a success of another action does not wipe it.
    _account.reasonAction = action;
}

void ChallengeManager::notify(std::optional<ChallengeAction> action) {
    dispatch(CHANGE, action);
    updateClock();
}

void ChallengeManager::onAnswer(const ChallengeAnswer& answer) {
    // Has to come before the channel is asked, since it empties the channel when the account has
    // changed.
    bindAccount();
    if (answer.kind == Changed)
        return onPush(answer.push);
    const std::optional<ChallengeChannel::Request> asked = _channel.take(answer);
    // A search can be answered more than once. The first answer takes the request out of the
    // channel, and later ones are known by the queue token. The test for an empty token keeps an
    // answer without one from matching when there is no search.
    if (!asked && (answer.kind != Queue || _link.queueToken.empty() || answer.token != _link.queueToken))
        return;

    if (!answer.success) {
        onRefusal(answer);
    } else {
        if (_account.reasonAction == answer.kind) {
            _account.reason.clear();
            _account.reasonAction.reset();
        }
        // A successful answer whose content cannot be used is reported as if the service were
        // unavailable.
        if (!accept(answer, asked ? asked->values : ChallengeRequest()))
            fail(answer.kind, wireName(ChallengeRefusal::Unavailable));
    }
    notify(answer.kind);
}

void ChallengeManager::onRefusal(const ChallengeAnswer& answer) {
    if (answer.kind == Queue || answer.kind == Heartbeat) {
        cancel();
        _link.queueToken.clear();
    }
    // A cancelled search is no failure to report, so it sets no reason.
    if (answer.refusal != ChallengeRefusal::SearchCancelled)
        fail(answer.kind,
             answer.refusal == ChallengeRefusal::NoOpponent ? "no_proper_opponent_found" : answer.refusal.word());
    // Unavailable settles nothing, so the operation is kept. Any other refusal is a decision, and
    // the operation is dropped.
    if (answer.refusal != ChallengeRefusal::Unavailable)
        forgetOperation(answer.kind, false);
}

bool ChallengeManager::accept(const ChallengeAnswer& answer, const ChallengeRequest& asked) {
    switch (answer.kind) {
        case Summary: return acceptSummary(answer.summary);
        case State: return acceptState(answer.state);
        case Enter: return acceptEntry(answer.entry);
        case Rewards: return acceptRewards(answer.rewards);
        case Claim: return acceptClaim(answer.claim, answer.document, asked.rewardId);
        case Leaderboard: return acceptLeaderboard(answer.leaderboard, answer.document);
        default: return acceptTicket(answer.kind, answer.ticket);
    }
}

bool ChallengeManager::acceptSummary(const std::optional<ChallengeSummary>& summary) {
    // An older summary is ignored but still counts as accepted; only an answer without a summary
    // returns false.
    if (summary && summary->serverTime >= _account.serverAt)
        adopt(*summary);
    return summary.has_value();
}

bool ChallengeManager::acceptState(std::optional<ChallengeState> fresh) {
    if (!fresh)
        return false;
    // This state was overtaken by newer news. It is dropped, and a fresh one is requested if the
    // view is open; onAnswer has already released the action, so it is no longer busy on account
    // of this answer.
    if (fresh->serverTime < _account.serverAt) {
        if (_activeView)
            send(State);
        return true;
    }
    // Has to be read before the new state replaces the old one, for followSettlement needs to know
    // whether a match has just been settled.
    const bool wasUnresolved = state() && state()->matchUnresolved;
    _link.state = std::move(fresh);
    adopt(*state());
    if (enabled()) {
        dropOutdatedEntry();
    } else {
        _link.searching = false;
    }
    followSettlement(wasUnresolved);
    if (enabled() && !isEngaged())
        resendJournal();
    return true;
}

void ChallengeManager::onPush(std::optional<ChallengePush> push) {
    if (!push || push->summary.serverTime < _account.serverAt)
        return;
    ChallengeSummary& summary = push->summary;
    const bool isSameOccurrence = summary.occurrenceId == (overview() ? overview()->occurrenceId : 0);
    // For the occurrence already held, the player's own participation is kept over the one in the
    // push.
    if (overview() && isSameOccurrence)
        summary.participation = overview()->participation;
    if (state() && state()->occurrenceId == summary.occurrenceId)
        _link.state->amend(*push);
    adopt(summary);
    // The push brings a summary only, so an open view fetches the new occurrence's state and
    // rewards.
    if (_activeView && !isSameOccurrence)
        reload();
    notify(Changed);
}

void ChallengeManager::adopt(const ChallengeSummary& summary) {
    _link.summary = summary;
    // Must precede the next line, since now() counts from the time that is set here.
    setServerTime(summary.serverTime);
    _link.boundaryAt = summary.nextBoundary(now());
    ChallengeBannerManager::instance().select(Hub::serverTargetName(), summary.occurrenceId, summary.banner);
}

void ChallengeManager::setServerTime(std::int64_t time) {
    _account.serverAt = time;
    _account.receivedAt = uptimeMs();
}

void ChallengeManager::followSettlement(bool wasUnresolved) {
    if (enabled() && state()->matchUnresolved) {
        // Waits for the present delay and doubles it for the next round, up to the limit: after
        // 40,000 comes 60,000, not 80,000.
        _link.settlementPollAt = uptimeMs() + _account.settlementDelayMs;
        _account.settlementDelayMs = std::min(2 * _account.settlementDelayMs, MAX_SETTLEMENT_DELAY_MS);
        return;
    }
    _link.settlementPollAt = 0;
    _account.settlementDelayMs = FIRST_SETTLEMENT_DELAY_MS;
    // The exchange stands first so that the flag is cleared even when `wasUnresolved` alone would
    // be enough; otherwise a later state would load the rewards again.
    if (enabled() && (std::exchange(_account.rescanWhenSettled, false) || wasUnresolved))
        loadRewards();
}

// The connection and the application

void ChallengeManager::onDisconnect() {
    // `_account` is kept, so after a reconnect of the same account its server time still holds off
    // older answers.
    _link = {};
    _channel.clear();
    ChallengeBannerManager::instance().select({}, 0, {});
    fail(State, wireName(ChallengeRefusal::Unavailable));
    notify();
}

void ChallengeManager::onRoomJoin(const RoomJoin& join) {
    if (!join.success || join.roomName != VAL_LOBBY_ROOM_NAME)
        return;
    bindAccount();
    // The full state and the rewards are fetched only for an open view; otherwise the summary is
    // enough.
    if (_activeView && !starting()) {
        reload();
    } else {
        loadSummary();
    }
}

void ChallengeManager::onForegroundChanged(bool foreground) {
    if (!foreground)
        cancel();
    // True only on a real return from the background, so a repeated activation does not load
    // everything again.
    const bool returns = !std::exchange(_foreground, foreground) && foreground;
    updateClock();
    if (!returns || starting())
        return;
    if (_activeView) {
        reload();
    } else if (_menuView) {
        loadSummary();
    }
}

// The clock

void ChallengeManager::updateClock() {
    const bool needed = _activeView || _menuView || searching() || !_channel.isIdle();
    if (!needed || !_foreground || !Hub::isConnected()) {
        // A clock that is already running is left alone: restarting it on every notification would
        // keep pushing the next tick back.
        _clock.cancel();
    } else if (!_clock.active()) {
        _clock = every(CLOCK_INTERVAL_MS, [this] {
            tick();
            // Lets the clock stop itself once the tick has finished the last thing that needed it.
            updateClock();
        });
    }
}

void ChallengeManager::tick() {
    if (!Hub::isConnected())
        return;
    // An account change can go unnoticed while no answer arrives. The rest of the tick is skipped,
    // as it would work on the former account's data.
    if (accountScope() != _account.scope)
        return bindAccount();

    tendSearch();
    for (const ChallengeAction action : _channel.takeTimedOut()) {
        if (action == Queue || action == Heartbeat)
            cancel();
        // Reported as pending even when a retry is planned, so the player hears of the delay after
        // the first timeout.
        fail(action, "challenge_transport_pending");
        notify(action);
    }
    // The attempts are passed on, for a count that started again at zero would let the retries go
    // on without end.
    for (auto& [action, request] : _channel.takeDueRetries())
        send(action, std::move(request.values), request.attempts);
    // Without a visible view the clock serves only searches and open requests.
    if (!_activeView && !_menuView)
        return;

    if (_activeView && !isEngaged() && !busy(State) && _link.settlementPollAt != 0 &&
        uptimeMs() >= _link.settlementPollAt) {
        // Cleared so that the poll is sent once; the state's answer sets the next time if the
        // match is still unresolved.
        _link.settlementPollAt = 0;
        send(State);
    }
    if (!isEngaged() && _link.boundaryAt != 0 && now() >= _link.boundaryAt) {
        // Also used once only. The answer to this request sets the next boundary through adopt.
        _link.boundaryAt = 0;
        send(_activeView ? State : Summary);
    }
    dispatch(CLOCK);
}

}  // namespace brannoc
