/*
 * Gathers frames and diagnostic events in memory under one shared budget of characters, and writes
 * them out as a single JSON document. Each capture passes through admit, which either counts its
 * size or marks the recording as truncated. Replay errors have only a limit on their number.
 * persistSoon sets a timer that belongs to a service, not to the battle, and persist then builds
 * the document from all that has been gathered up to that moment.
 */
#include "client/battle/replay/ClientBattleReplayRecorder.h"

#include <algorithm>
#include <cmath>

#include "battle/model/BattleState.h"
#include "client/log/GameLog.h"
#include "client/server/model/LoggedInUser.h"
#include "client/server/replay/RecordedBattles.h"
#include "client/util/PlatformUtil.h"
#include "client/util/Save.h"
#include "platform/core/Json.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Owner.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/BattleRewards.h"
#include "protocol/RecordedBattle.h"
#include "protocol/ReplayFormat.h"
#include "protocol/StoredFrame.h"

namespace brannoc {
namespace {

using Recorder = ClientBattleReplayRecorder;

constexpr std::size_t FRAME_OVERHEAD_CHARS = 64;
/// A frame's payload lies within the document, its list of frames and the frame itself.
constexpr std::size_t PAYLOAD_DEPTH_IN_FILE = 3;
constexpr int HEALTH_DECIMALS = 3;

/// The timers of writes that outlast their battle.
struct WaitingWrites : Owner {};

// A plain value counts 0 and an empty array or object 1, so an object that holds an array of
// numbers gives 2.
std::size_t nestingOf(const Value& value) {
    std::size_t deepest = 0;
    if (value.isArray()) {
        for (const Value& item : value.items())
            deepest = std::max(deepest, nestingOf(item));
    } else if (value.isObject()) {
        for (const auto& [key, member] : value.members())
            deepest = std::max(deepest, nestingOf(member));
    } else {
        return 0;
    }
    return deepest + 1;
}

}  // namespace

// Events that come before any frame are filed under the opening frame's name.
Recorder::ClientBattleReplayRecorder(std::string roomName, int battleID)
    : _roomName(roomName.empty() ? replay::UNKNOWN_ROOM : std::move(roomName)),
      _battleID(battleID),
      _lastCapturedState(replay::INIT_FRAME) {}

bool Recorder::admit(std::size_t chars, std::size_t items, std::size_t maxItems) {
    // A refusal does not close the recording. With 524,000 of the 524,288 characters used, an item
    // of 500 is refused, but a later one of 200 still fits. The truncated mark stays.
    const bool fits = items < maxItems && _estimatedChars + chars <= MAX_ESTIMATED_JSON_CHARS;
    _estimatedChars += fits ? chars : 0;
    _truncated |= !fits;
    return fits;
}

void Recorder::captureFrame(int turn, std::string_view stateName, Value payload) {
    if (stateName.empty())
        return;
    // This check comes before any change of state, so a frame that is too deep neither marks the
    // battle as finished nor becomes the last captured state.
    if (nestingOf(payload) + PAYLOAD_DEPTH_IN_FILE > MAX_JSON_DEPTH) {
        addReplayError(recordingErrorDocument({.type = replay::ERROR_FRAME_SERIALIZATION,
                                               .state = std::string(stateName),
                                               .message = "The JSON text is nested too deeply"}));
        return;
    }
    if (battle::parseBattleState(stateName) == battle::BattleState::Finished) {
        _isFinished = true;
        if (!_frames.empty() && _frames.back().stateName == stateName) {
            // A second finished frame replaces the first only if it names a winner and the first
            // does not.
            if (!readWinner(payload) || readWinner(_frames.back().payload))
                return;
            // Removed before the new frame is numbered, so the replacement takes over its number:
            // of 7 frames 6 remain, and the new one is again 7.
            _frames.pop_back();
        }
    }
    // The payload is measured before the state name is put into it, so the name is added to the
    // sum, with a flat allowance for the frame's other fields.
    if (!admit(toJson(payload).size() + stateName.size() + FRAME_OVERHEAD_CHARS, _frames.size(), MAX_FRAMES))
        return;
    _frames.push_back({.seq = static_cast<std::int64_t>(_frames.size()) + 1,
                       .turn = std::max(0, turn),
                       .stateName = std::string(stateName),
                       .payload = withStateName(std::move(payload), stateName)});
    _lastCapturedState = stateName;
}

void Recorder::captureDiagnosticEvent(std::string_view type, const Value& data, int turn) {
    // The state name is that of the last frame admitted, which may lag behind the state the
    // session is in.
    Value event = recordingEventDocument({.type = std::string(type),
                                          .turn = std::max(0, turn),
                                          .stateName = _lastCapturedState,
                                          .atMs = wallMs(),
                                          .data = data.hasValue() ? data : Value::object()});
    if (admit(toJson(event).size(), _diagnosticEvents.size(), MAX_EVENTS))
        _diagnosticEvents.push(std::move(event));
}

void Recorder::captureHealthComparison(int turn, std::string_view stateName, const battle::ByID<double>& predicted,
                                       const battle::ByID<double>& authoritative, UnitKind unitKind) {
    HealthDivergence divergence{.comparedState = stateName.empty() ? "unknown" : std::string(stateName),
                                .unitKind = unitKind};
    for (const auto& [id, health] : authoritative) {
        const auto ours = predicted.find(id);
        // A unit that the client does not have is skipped, not reported. Healths of 100 and 99.96
        // count as equal, while 100 against 99.9 is a difference.
        if (ours == predicted.end() || std::abs(health - ours->second) <= HEALTH_EPSILON)
            continue;
        // The delta is rounded from the raw values and is positive when the authoritative health
        // is the higher one.
        divergence.differences.push_back({.id = id,
                                          .predicted = MathUtil::round(ours->second, HEALTH_DECIMALS),
                                          .authoritative = MathUtil::round(health, HEALTH_DECIMALS),
                                          .delta = MathUtil::round(health - ours->second, HEALTH_DECIMALS)});
    }
    if (divergence.differences.empty())
        return;
    // Counts units, not events, and does so even if the event below is refused for lack of room.
    _divergenceCount += divergence.differences.size();
    captureDiagnosticEvent(replay::HEALTH_DIVERGENCE, healthDivergenceDocument(divergence), turn);
}

void Recorder::addReplayError(Value error) {
    // Errors bypass admit, so they can still be added when the character budget is spent, and
    // leaving one out does not mark the recording as truncated.
    if (error.hasValue() && _replayErrors.size() < MAX_REPLAY_ERRORS)
        _replayErrors.push(std::move(error));
}

Value Recorder::buildReplayObject() const {
    return recordedBattleDocument({.frames = _frames,
                                   .errors = _replayErrors,
                                   .diagnosticEvents = _diagnosticEvents,
                                   .isFinished = _isFinished,
                                   .divergenceCount = static_cast<std::int64_t>(_divergenceCount),
                                   .truncated = _truncated,
                                   .roomName = _roomName,
                                   .generatedAtMs = wallMs(),
                                   .client = {.userId = loggedInUserID(),
                                              .appVersion = PlatformUtil::appVersion(),
                                              .platform = PlatformUtil::platform(),
                                              .os = PlatformUtil::os()},
                                   .battleId = _battleID});
}

void Recorder::persistSoon(double delayMs) {
    // After a win, a write is waiting with a delay; a second delayed call changes nothing, but the
    // call with 0 on disposal goes on to replace it.
    if (_isPersisted || _frames.size() == 0 || _battleID <= 0 || (_persistTimeout.active() && delayMs > 0))
        return;
    _persistTimeout.cancel();
    // Even a delay of 0 goes through the timer. The captured pointer keeps the recorder alive
    // until then, though the battle may be gone.
    _persistTimeout = service<WaitingWrites>().after(delayMs, [self = shared_from_this()] { self->persist(); });
}

void Recorder::persist() {
    // Set before the save has ended, so a save that fails is not tried again.
    _isPersisted = true;
    const std::string path = newRecordedBattlePath(_battleID, _roomName);
    // The document is turned into text here, and the callbacks hold only the path, so they do not
    // depend on the recorder. Old recordings are pruned only after the new one has been saved.
    Save::saveStringAsync(
        toJson(buildReplayObject()), path,
        [path] {
            pruneRecordedBattles();
            GameLog::print("ClientBattleReplayRecorder ::: saved diagnostic:", path);
        },
        [path](const std::string& error) {
            GameLog::print("ClientBattleReplayRecorder ::: save failed:", path, error);
        });
}

}  // namespace brannoc
