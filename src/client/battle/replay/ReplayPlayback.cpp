#include "client/battle/replay/ReplayPlayback.h"

#include <algorithm>

#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TankCommands.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/HardLimitCountdown.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/battle/controller/StateTimer.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/view/hud/StateIndicator.h"
#include "client/stage/BattleReplayContext.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

using battle::BattleState;

constexpr double TICK_RATE = battle::REFERENCE_FRAME_RATE;
/// A slow device plays slower than life, rather than jumping.
constexpr double MAX_PLAYING_TICKS = 15;
constexpr int SEEKING_TICKS = 240;
constexpr double PAUSE_AFTER_SHOTS_SECONDS = 0.2;
constexpr double LONGEST_WAIT_TICKS = 24 * 3600 * TICK_RATE;

int ticksOf(double seconds) {
    return ceilToInt(std::clamp(seconds * TICK_RATE, 1.0, LONGEST_WAIT_TICKS));
}

}  // namespace

ReplayPlayback::ReplayPlayback(BattleSession& session, std::span<const ReplayFrame> frames, BattleMemoryOverlay* memory)
    : _session(session), _frames(frames), _memory(memory) {
    listen(session.world(), ALL_EXPLODED, [this] {
        if (_awaitsShots)
            scheduleNextFrame(PAUSE_AFTER_SHOTS_SECONDS);
    });
}

bool ReplayPlayback::hasFinished() const {
    return _session.state() == BattleState::Finished;
}

void ReplayPlayback::update() {
    const std::int64_t now = uptimeMs();
    const double elapsedTicks = _updatedAtMs ? (now - *_updatedAtMs) * TICK_RATE / 1000 : 1;
    _updatedAtMs = now;

    if (isSeeking()) {
        const BattleReplayContext::Silence silence;
        for (int ticks = 0; ticks < SEEKING_TICKS && isSeeking(); ++ticks)
            tick();
        _backlogTicks = 0;
    } else {
        // The clock counts whole milliseconds: without the slack, steady frames would get none or two ticks by turns.
        for (_backlogTicks = std::min(_backlogTicks + elapsedTicks, MAX_PLAYING_TICKS); _backlogTicks >= 0.5;
             --_backlogTicks) {
            tick();
        }
    }
    showProgress();
}

void ReplayPlayback::tick() {
    // What the world schedules in this tick begins to count in the next.
    const bool awaitedShots = _awaitsShots;
    _session.controller().update();
    _session.hardLimit().advance(1000 / TICK_RATE);
    if (_action && awaitedShots == _awaitsShots && --_ticksToAction == 0)
        std::exchange(_action, {})();
}

void ReplayPlayback::showProgress() const {
    if (_action && _session.timer().isAnimating())
        _session.indicator().setProgress(1 - static_cast<double>(_ticksToAction) / ticksOf(_frames[_index].seconds));
}

void ReplayPlayback::schedule(double seconds, std::function<void()> action) {
    _ticksToAction = ticksOf(seconds);
    _action = std::move(action);
}

void ReplayPlayback::scheduleNextFrame(double seconds) {
    _awaitsShots = false;
    schedule(seconds, [this] { applyFrame(_index + 1); });
}

void ReplayPlayback::onShootingTimeout() {
    // The world reports the phase's end once the last tank has landed.
    if (!_session.controller().units().hasActiveKnockback())
        scheduleNextFrame(PAUSE_AFTER_SHOTS_SECONDS);
}

void ReplayPlayback::applyFrame(int index) {
    if (index >= numFrames())
        return;
    const ReplayFrame& frame = _frames[index];
    const BattleStatePayload& payload = frame.payload;
    _action = {};
    _awaitsShots = false;
    _session.controller().destroyAllWeaponElements();
    _index = index;
    _timeline.put(index, capture());
    if (_seekTarget && *_seekTarget <= index)
        _seekTarget.reset();

    const TurnMachine& turns = _session.turns();
    const int turn = frame.turn.value_or(turns.turn() + (payload.state == BattleState::Moving));
    _session.snapshots().replay(payload, turn, [this, &frame, state = payload.state] {
        if (state == BattleState::Shooting) {
            _awaitsShots = true;
            schedule(frame.seconds, [this] { onShootingTimeout(); });
        } else if (state != BattleState::Finished) {
            scheduleNextFrame(frame.seconds);
        }
    });
    if (payload.state == BattleState::Moving || payload.state == BattleState::Scoring)
        driveToNextLocations();
}

/// The way is not recorded, only where each tank stood next.
void ReplayPlayback::driveToNextLocations() const {
    for (const ReplayFrame& later : _frames.subspan(_index + 1)) {
        if (later.payload.state == BattleState::Moving && _session.state() == BattleState::Moving)
            return;
        if (const auto& locations = later.payload.snapshot.locations) {
            for (const auto& [playerID, x] : *locations)
                _session.controller().commands().setTankLocationReplay(playerID, x);
            return;
        }
    }
}

void ReplayPlayback::seek(int direction) {
    const int target = position() + direction;
    if (target < 0 || target >= numFrames())
        return;
    const int nearest = _timeline.nearest(target);
    _seekTarget = target;
    if (nearest == target || target <= _index)
        restore(nearest);
}

ReplayCheckpoint ReplayPlayback::capture() const {
    battle::BattleController& world = _session.controller();
    const auto& randoms = _session.turns().volley().randoms;
    return {.world = world.captureReplayState(),
            .state = _session.state(),
            .turn = _session.turn(),
            .randoms = randoms == world.shooting().replayRandoms() ? std::nullopt : std::optional(*randoms),
            .hardLimitMs = _session.hardLimit().remainingMs(),
            .handMemory = _memory ? std::optional(_memory->captureReplayState()) : std::nullopt};
}

void ReplayPlayback::restore(int index) {
    const ReplayCheckpoint& checkpoint = *_timeline.getCheckpoint(index);
    battle::BattleController& world = _session.controller();
    {
        const BattleReplayContext::Silence silence;
        world.restoreReplayState(checkpoint.world);
    }
    _session.turns().rewind(checkpoint.state, checkpoint.turn);
    _session.turns().volley().randoms = checkpoint.randoms
                                            ? std::make_shared<battle::SyncedRandoms>(*checkpoint.randoms)
                                            : world.shooting().replayRandoms();
    _session.snapshots().forgetLists();
    _session.driving().forgetFrozenList();
    _session.hardLimit().setRemainingMs(checkpoint.hardLimitMs);
    if (_memory)
        _memory->restoreReplayState(*checkpoint.handMemory);

    _updatedAtMs.reset();
    _backlogTicks = 0;
    if (_onRestore)
        _onRestore();
    applyFrame(index);
}

}  // namespace brannoc
