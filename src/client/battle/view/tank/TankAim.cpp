/*
 * Keeps a current and a target angle and brings them together by a jump, by a gradual approach or
 * by a rotation timed on the clock. While _rotation is set, update() follows it; otherwise it
 * approaches the target. Once a bot presentation exists, sample() takes the angle from it.
 */
#include "client/battle/view/tank/TankAim.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

// Each update closes 5% of the gap: 1 radian becomes 0.95, then 0.9025.
constexpr double TURN_SHARE_PER_TICK = 0.05;
constexpr std::uint32_t SEED_FACTOR = 104729;

}  // namespace

void TankAim::jumpTo(double angle) {
    _rotation.reset();
    _target = _current = angle;
    stopBotPresentation();
}

void TankAim::turnToward(double angle) {
    _rotation.reset();
    _target = angle;
}

void TankAim::rotateWithin(const battle::AimRotation& rotation) {
    const std::int64_t now = uptimeMs();
    const double from = rotation.smooth ? rotation.motionFromAngle : rotation.fromAngle;
    // A rotation that is past its cutoff or has no finite angles leaves the aim untouched.
    if (rotation.cutoffMs <= now || !std::isfinite(from) || !std::isfinite(rotation.targetAngle))
        return;

    if (_bot) {
        _bot->constrainCutoff(rotation.cutoffMs);
        if (rotation.finalDecision)
            _bot->takeOver(now, rotation);
    }
    // This also clears the old rotation, so it must come before the new one is stored.
    turnToward(rotation.targetAngle);
    if (!rotation.smooth && rotation.durationMs <= 0) {
        _current = _target;
        return;
    }

    // A smooth motion may already be under way: 300 ms elapsed of 1000, without delay, starts it
    // 300 ms ago, at a progress of 0.3.
    const std::int64_t start =
        rotation.smooth ? now + std::max(0, rotation.startDelayMs) - std::max(0, rotation.motionElapsedMs) : now;
    const int duration = rotation.smooth ? std::max(0, rotation.motionDurationMs) : rotation.durationMs;
    // A cutoff before the end shortens the time and not the turn: 1000 ms with 600 left makes the
    // whole turn in 600.
    _rotation = {shortestTurn(0, from), shortestTurn(from, _target), start,
                 std::min(rotation.cutoffMs, start + duration), rotation.smooth};
    followRotation();
}

void TankAim::followRotation() {
    // At least 1 ms avoids a division by zero; before the start, progress stays at 0.
    const auto length = static_cast<double>(std::max<std::int64_t>(1, _rotation->endMs - _rotation->startMs));
    const double progress = std::max(0.0, static_cast<double>(uptimeMs() - _rotation->startMs) / length);
    if (progress >= 1) {
        _rotation.reset();
        _current = _target;
    } else {
        _current = _rotation->from + _rotation->delta * (_rotation->smooth ? smoothStep(progress) : progress);
    }
}

void TankAim::finishRotation() {
    if (_rotation)
        jumpTo(_target);
    stopBotPresentation();
}

void TankAim::beginBotPresentation(int tankID, const battle::BotAimWindow& window) {
    // The tank's id in the seed sets apart bots that begin in the same millisecond.
    if (!_bot)
        _bot.emplace((static_cast<std::uint32_t>(tankID) * SEED_FACTOR) ^ static_cast<std::uint32_t>(uptimeMs()));
    _bot->begin(window, uptimeMs(), _current);
}

void TankAim::settleBotPresentation() {
    if (_bot)
        _bot->settle(uptimeMs(), _current);
}

void TankAim::stopBotPresentation() {
    if (_bot)
        _bot->stop(_current);
}

void TankAim::update() {
    if (_rotation) {
        followRotation();
    } else {
        _current += shortestTurn(_current, _target) * TURN_SHARE_PER_TICK;
    }
}

double TankAim::sample() {
    return _bot ? _bot->sample(uptimeMs(), _current) : _current;
}

}  // namespace brannoc
