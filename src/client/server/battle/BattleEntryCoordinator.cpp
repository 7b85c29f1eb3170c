/*
 * Follows one attempt to enter a battle, from the search to the battle scene. Reports of the
 * server, party messages, joined rooms and battle payloads arrive in any order, and each updates
 * the shared `_attempt`; battle data is offered once its room is also the joined room. The usual
 * path is `begin` or `accept`, a match, `takeData`, `ready` and at last `menuReady`. Meanwhile a
 * timer asks the server again when an expected step does not come, and reports an error when the
 * questions run out. Requests and announcements leave through `_outlet`.
 */
#include "client/server/battle/BattleEntryCoordinator.h"

#include "client/server/battle/BattleData.h"
#include "client/util/StringUtil.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/GameMode.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"

#include <algorithm>

namespace brannoc {
namespace {

using Phase = BattleEntryCoordinator::Phase;

// Payloads for an ended attempt can still arrive, and they are recognised by its id. The 33rd id
// pushes out the oldest.
constexpr std::size_t REMEMBERED_ATTEMPTS = 32;
constexpr double PROBE_TICK_MS = 250;
constexpr std::array PROBE_TIMES_MS{1000, 3000, 7000};
/// The versus screen and the loading of the battle take their time.
constexpr std::array PRESENTING_PROBE_TIMES_MS{10'000, 12'000, 14'000};
constexpr int LAST_PROBE_GRACE_MS = 3000;
/// A battle under way soon leaves its data behind; one that has not started waits for its players.
constexpr int RUNNING_DATA_LIFE_MS = 1000;
constexpr int OPENING_DATA_LIFE_MS = 5000;

// The serial tells apart two attempts begun in the same millisecond, and the random part those of
// two runs whose serials start alike.
std::string newAttemptId(int serial) {
    const int salt = floorToInt(randomUnit() * std::numeric_limits<int>::max());
    return concat("entry-", StringUtil::base36(wallMs()), "-", serial, "-", StringUtil::base36(salt));
}

// A state that could not be read is an empty optional, which equals none of these, so it does not
// end the attempt; `phaseOf` then takes it for Waiting.
bool isFinalState(std::optional<AttemptState> state) {
    using enum AttemptState;
    return state == Canceled || state == Failed || state == Finished || state == Superseded || state == None;
}

Phase phaseOf(std::optional<AttemptState> state) {
    if (state == AttemptState::Searching)
        return Phase::Searching;
    if (state == AttemptState::Accepting)
        return Phase::Accepting;
    return state == AttemptState::Pending ? Phase::Pending : Phase::Waiting;
}

}  // namespace

// Drops the attempt without announcing it and forgets the closed ids too. Coordination is on only
// for exactly the protocol that this class knows.
void BattleEntryCoordinator::configure(int protocol) {
    _probeTimer.cancel();
    _attempt = {};
    _mode.clear();
    _joinedRoom.clear();
    _closed.clear();
    _enabled = protocol == PROTOCOL;
}

bool BattleEntryCoordinator::coordinates(std::string_view gameMode) const {
    const std::optional<GameMode> mode = fromWireName<GameMode>(gameMode);
    return _enabled && (mode == GameMode::TwoVsTwo || mode == GameMode::ThreeVsThree);
}

// A cancellation that is already pending does not make this false, so `cancel` may be called again
// and still answers true.
bool BattleEntryCoordinator::canCancel() const {
    return active() && !_attempt.locked && !_attempt.acceptPending && _attempt.roomName.empty();
}

// Data can arrive before its room is joined. It then waits in the buffer, and `joined` offers it
// once the two names agree. A pending cancellation holds it back as well.
bool BattleEntryCoordinator::hasData() const {
    return _attempt.buffer && !_attempt.claimed && !_attempt.cancelPending && _joinedRoom == _attempt.roomName;
}

std::string BattleEntryCoordinator::begin(const std::string& gameMode, const std::string& token,
                                          const std::string& intent) {
    if (!coordinates(gameMode))
        return "";
    // Beginning the same search twice gives the running attempt's id, so a repeated tap starts
    // nothing new. Another mode, token or intent gets an empty id while an attempt is owned, as
    // does a repeat once a room is known.
    if (owns()) {
        const bool repeated = gameMode == _mode && token == _attempt.originToken && intent == _attempt.intent;
        const bool searching = active() && !_attempt.cancelPending && _attempt.roomName.empty();
        return repeated && searching ? _attempt.id : "";
    }
    _mode = gameMode;
    _attempt = {.id = newAttemptId(++_serial),
                .intent = intent,
                .originToken = token,
                .partyToken = token,
                .phase = Phase::Searching,
                .awaitingAck = true};
    // Nothing is sent from here. `awaitingAck` keeps the probes going until the server shows that
    // it knows the attempt.
    restartProbes();
    return _attempt.id;
}

std::string BattleEntryCoordinator::accept(const std::string& gameMode, const std::string& token) {
    // The intent contains the token, so a plain search with the same mode and token does not count
    // as a repeat of this acceptance.
    const std::string id = begin(gameMode, token, "accept:" + token);
    if (!id.empty()) {
        _attempt.locked = _attempt.acceptPending = true;
        _attempt.phase = Phase::Accepting;
        _outlet.announceEntryChange({EntryAction::Waiting});
    }
    return id;
}

bool BattleEntryCoordinator::cancel() {
    if (!canCancel())
        return false;
    // The request is sent once here; the flag stays set until the server settles the matter, and
    // `receiveState` sends it again if a report shows the attempt still open.
    if (!_attempt.cancelPending) {
        _attempt.cancelPending = true;
        _attempt.phase = Phase::Canceling;
        armProbes();
        send(REQ_MATCHMAKING_CANCEL);
    }
    return true;
}

void BattleEntryCoordinator::retry() {
    if (!active())
        return;
    restartProbes();
    send(REQ_MATCHMAKING_STATE);
    recover();
}

void BattleEntryCoordinator::receiveState(const MatchmakingState& report) {
    if (!owns() || report.attemptId != _attempt.id)
        return;
    if (report.state == AttemptState::None) {
        // The report may have overtaken the request that it knows nothing of.
        if (_attempt.cancelPending)
            return send(REQ_MATCHMAKING_CANCEL);
        // An attempt that was acknowledged before and is now unknown to the server is lost, and
        // falls through to the final states below.
        if (_attempt.awaitingAck || _attempt.acceptPending)
            return;
    }
    if (isFinalState(report.state)) {
        // Worked out before `finished`, which clears the attempt and with it `cancelPending`. Any
        // final state counts as canceled if the player had asked for that, even a failure.
        const bool canceled = _attempt.cancelPending || report.state == AttemptState::Canceled;
        finished();
        return _outlet.announceEntryChange({canceled ? EntryAction::Canceled : EntryAction::Failed, report.reason});
    }

    const bool matched = report.state == AttemptState::Matched;
    // A match locks the attempt and so drops a pending cancellation. The test of `cancelPending`
    // further down therefore sees only cancellations that can still succeed.
    acknowledge(report.locked || matched, report.partyToken);
    if (matched) {
        onMatched(report.roomName);
    } else if (_attempt.cancelPending) {
        send(REQ_MATCHMAKING_CANCEL);
    } else if (!_attempt.claimed && !entered() && _attempt.phase != Phase::Matched) {
        _attempt.phase = phaseOf(report.state);
    }
    announceProgress();
}

bool BattleEntryCoordinator::receiveParty(const PartyProgress& party) {
    if (!_enabled)
        return true;
    if (!owns() || party.entryAttemptId != _attempt.id)
        return false;
    if (!party.success) {
        if (_attempt.cancelPending)
            return false;
        finished();
        return true;
    }

    const bool queued = party.action == PartyAction::Queued;
    acknowledge(party.locked || queued, party.partyToken);
    // The phase only moves within the search: a late party message must not take an attempt that
    // has its room, or is being shown, back to Waiting.
    const bool searching = !_attempt.cancelPending && _attempt.roomName.empty() && !_attempt.claimed && !entered();
    if (searching && (queued || party.action == PartyAction::Pending))
        _attempt.phase = queued ? Phase::Waiting : Phase::Pending;
    announceProgress();
    return !_attempt.cancelPending;
}

bool BattleEntryCoordinator::receivePayload(const BattleDataPtr& data, bool reconnect) {
    if (!_enabled || data->entryAttemptId.empty())
        return false;
    // True also covers payloads that are dropped, here and below, so that the caller does not open
    // a battle from late or foreign data.
    if (isClosed(data->entryAttemptId))
        return true;
    if (!owns())
        return false;
    const bool otherRoom = !_attempt.roomName.empty() && data->entryRoomName != _attempt.roomName;
    // Data already taken is not replaced by another copy, unless `recover` asked for fresh data.
    // In that case the new payload clears `claimed` and is offered again.
    const bool presentingOlder = _attempt.claimed && !_attempt.recovering;
    if (data->entryAttemptId != _attempt.id || entered() || otherRoom || presentingOlder)
        return true;

    data->entryRecovery = reconnect || _attempt.recovering;
    _attempt.buffer = data;
    _attempt.bufferedAtMs = uptimeMs();
    _attempt.roomName = data->entryRoomName;
    _attempt.locked = true;
    _attempt.claimed = _attempt.acceptPending = _attempt.awaitingAck = false;
    // Under a pending cancellation the data is kept silently. If the server then reports a match,
    // `acknowledge` clears the flag and `onMatched` offers or renews it.
    if (!_attempt.cancelPending) {
        _attempt.phase = Phase::Matched;
        armProbes();
        _outlet.announceEntryChange({EntryAction::Waiting});
        announceData();
    }
    return true;
}

void BattleEntryCoordinator::joined(const std::string& room) {
    _joinedRoom = room;
    // The first room other than the lobby is taken for the battle's room even before a report
    // names it.
    if (active() && room != VAL_LOBBY_ROOM_NAME && _attempt.roomName.empty()) {
        _attempt.roomName = room;
        if (!_attempt.cancelPending)
            _attempt.phase = Phase::Matched;
        armProbes();
    }
    // A recovery that began outside the room could only ask to get in; the data itself is asked
    // for once inside.
    if (_attempt.recovering && _attempt.roomName == room)
        _outlet.requestBattleReconnectInRoom();
    announceData();
}

BattleDataPtr BattleEntryCoordinator::takeData() {
    if (!hasData())
        return nullptr;
    // The buffer is kept after it is taken, because `ownsPresentation` and `needsRefresh` know the
    // data by its address. A copy of it would not be recognised.
    _attempt.claimed = true;
    _attempt.recovering = false;
    _attempt.phase = Phase::Presenting;
    armProbes();
    return _attempt.buffer;
}

bool BattleEntryCoordinator::ownsPresentation(const BattleData& data) const {
    return _attempt.claimed && _attempt.phase == Phase::Presenting && &data == _attempt.buffer.get();
}

// Data that is 3000 ms old is stale if it came through a recovery, but still good if it opens a
// battle.
bool BattleEntryCoordinator::needsRefresh(const BattleData& data) const {
    return &data == _attempt.buffer.get() &&
           bufferAgeMs() > (data.entryRecovery ? RUNNING_DATA_LIFE_MS : OPENING_DATA_LIFE_MS);
}

void BattleEntryCoordinator::refreshSnapshot() {
    // The buffer and the claim have to go first, so that the payload which `recover` asks for is
    // accepted and offered like a first one.
    _attempt.buffer = nullptr;
    _attempt.claimed = false;
    _attempt.phase = Phase::Matched;
    restartProbes();
    recover();
}

void BattleEntryCoordinator::ready(const BattleData& data) {
    if (!ownsPresentation(data))
        return;
    // The attempt is not closed yet: its id stays in place while the battle runs, and `menuReady`
    // closes it afterwards.
    _attempt.phase = Phase::Entered;
    _attempt.buffer = nullptr;
    _attempt.cancelPending = false;
    _probeTimer.cancel();
}

void BattleEntryCoordinator::finished() {
    if (owns())
        _closed.push_back(_attempt.id);
    if (_closed.size() > REMEMBERED_ATTEMPTS)
        _closed.pop_front();
    _probeTimer.cancel();
    _attempt = {};
}

void BattleEntryCoordinator::menuReady() {
    if (entered())
        finished();
}

bool BattleEntryCoordinator::isClosed(const std::string& attemptId) const {
    return std::ranges::find(_closed, attemptId) != _closed.end();
}

/// A search that the server has acknowledged may take as long as it likes. Everything else has to move on.
bool BattleEntryCoordinator::isWatching() const {
    return _attempt.awaitingAck || _attempt.acceptPending || _attempt.cancelPending || !_attempt.roomName.empty();
}

std::int64_t BattleEntryCoordinator::bufferAgeMs() const {
    return uptimeMs() - _attempt.bufferedAtMs;
}

// An empty token leaves the earlier one in place, since later control requests still need it.
void BattleEntryCoordinator::acknowledge(bool locked, const std::string& partyToken) {
    _attempt.awaitingAck = false;
    if (locked) {
        _attempt.locked = true;
        _attempt.acceptPending = _attempt.cancelPending = false;
    }
    if (!partyToken.empty())
        _attempt.partyToken = partyToken;
}

void BattleEntryCoordinator::onMatched(const std::string& roomName) {
    const bool isFirstRoom = _attempt.roomName.empty();
    _attempt.roomName = roomName;
    if (!entered() && !_attempt.claimed)
        _attempt.phase = Phase::Matched;
    if (isFirstRoom)
        armProbes();

    // Data buffered at 1000 ms and matched at 2500 ms is 1500 ms old, so it is dropped and asked
    // for again. Data from a recovery is exempt; otherwise repeated reports could keep throwing
    // away what was just fetched.
    if (_attempt.buffer && !_attempt.claimed && !_attempt.recovering && bufferAgeMs() > RUNNING_DATA_LIFE_MS) {
        _attempt.buffer = nullptr;
        recover();
    } else {
        announceData();
    }
}

void BattleEntryCoordinator::announceProgress() {
    if (!isWatching())
        _probeTimer.cancel();
    _outlet.announceEntryChange({EntryAction::Waiting});
}

void BattleEntryCoordinator::announceData() {
    if (hasData())
        _outlet.announceEntryChange({EntryAction::Data});
}

/// Asks for fresh battle data.
void BattleEntryCoordinator::recover() {
    if (_attempt.roomName.empty() || _attempt.cancelPending || entered())
        return;
    _attempt.recovering = true;
    if (_joinedRoom == _attempt.roomName) {
        _outlet.requestBattleReconnectInRoom();
    } else {
        _outlet.requestBattleReconnect(_attempt.roomName);
    }
}

void BattleEntryCoordinator::send(std::string_view request) {
    _outlet.sendMatchmakingControl(request, _attempt.id, _attempt.partyToken);
}

// Keeps a schedule that is already running, so frequent events cannot put off the error for ever.
// `restartProbes` is for a deliberate new start.
void BattleEntryCoordinator::armProbes() {
    if (!_probeTimer.active())
        restartProbes();
}

void BattleEntryCoordinator::restartProbes() {
    _probeTimer.cancel();
    _probesArmedAtMs = uptimeMs();
    _probesSent = 0;
    _probeTimer = every(PROBE_TICK_MS, [this] { onProbeTick(); });
}

void BattleEntryCoordinator::onProbeTick() {
    if (!active())
        return _probeTimer.cancel();
    if (!isWatching())
        return;

    const std::int64_t elapsed = uptimeMs() - _probesArmedAtMs;
    // Both schedules must have the same number of times, since one reference has to bind to either
    // array.
    const auto& schedule = _attempt.claimed ? PRESENTING_PROBE_TIMES_MS : PROBE_TIMES_MS;
    // Counted from the arming, a search asks at 1000, 3000 and 7000 ms and gives up at 10,000; a
    // presentation asks at 10,000, 12,000 and 14,000 and gives up at 17,000. A tick sends at most
    // one probe.
    if (_probesSent < schedule.size()) {
        if (elapsed < schedule[_probesSent])
            return;
        ++_probesSent;
        send(REQ_MATCHMAKING_STATE);
        if (_attempt.acceptPending)
            _outlet.retryRankedAcceptance();
        recover();
    } else if (elapsed >= schedule.back() + LAST_PROBE_GRACE_MS) {
        // Stopped first, so the error is announced once. The attempt itself remains, and `retry`
        // can start a new schedule for it.
        _probeTimer.cancel();
        _outlet.announceEntryChange({EntryAction::Error});
    }
}

}  // namespace brannoc
