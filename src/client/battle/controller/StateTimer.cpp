/*
 * Measures the time of each battle state against a deadline on the uptime clock, and drives the
 * dial, the seconds and the sounds from it. The seconds set beforehand become a deadline in start,
 * a tick then redraws and checks it, and retire closes the dial before the next state begins. When
 * the time is up the tick stops and the player's input is closed, while the battle state itself
 * stays as it is.
 */
#include "client/battle/controller/StateTimer.h"

#include <algorithm>

#include "battle/model/BattleState.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/BotAimSchedule.h"
#include "client/battle/controller/Driving.h"
#include "client/battle/controller/TurnMachine.h"
#include "client/battle/view/hud/StateIndicator.h"
#include "client/manager/AudioManager.h"
#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

using battle::BattleState;

/// The player's time ends this much before the server's, so that a last-moment shot still arrives.
constexpr int SERVER_MARGIN_SECONDS = 2;
// Holds for a state that starts whole; a resumed one may have no time left at all.
constexpr int SHORTEST_STATE_SECONDS = 2;
constexpr int WARNING_MS = 3000;
/// Frames stop in the background; the deadline does not.
constexpr double TIMER_TICK_MS = 50;

}  // namespace

// The margin comes off after the bound, so that no number of seconds that the server sends can overflow.
void StateTimer::setDuration(int seconds) {
    // 30 seconds from the server leave the player 28, and 1 leaves the shortest time, 2.
    _durationSeconds = std::max(seconds, SHORTEST_STATE_SECONDS + SERVER_MARGIN_SECONDS) - SERVER_MARGIN_SECONDS;
}

void StateTimer::setRemainingDuration(int seconds) {
    // 5 seconds leave 3, and 2 or fewer leave 0, so the time is up as soon as the state starts.
    _durationSeconds = std::max(seconds, SERVER_MARGIN_SECONDS) - SERVER_MARGIN_SECONDS;
}

bool StateTimer::isAnimating() const {
    return _tracksDeadlines && isAimingState(_session.state());
}

void StateTimer::start() {
    stop();
    _session.indicator().showSecondsLeft(std::nullopt);
    if (isAimingState(_session.state()))
        _session.indicator().setProgress(0);
    if (!_session.isLive())
        return;

    _startedAtMs = uptimeMs();
    // A deadline that the bot's aim fixes goes before the duration. The product is taken in 64
    // bits, so a long duration cannot overflow.
    _deadlineMs = _session.botAim().fixDeadline().value_or(_startedAtMs + std::int64_t{_durationSeconds} * 1000);
    _expired = _warningPlayed = false;
    _ticks = _session.every(TIMER_TICK_MS, [this] { update(); });
}

// Must run while the session is still in the old state, since render and isAnimating ask for it.
void StateTimer::retire(BattleState nextState) {
    if (isRunning())
        render();
    if (isAnimating() && _session.state() == BattleState::Moving && nextState == BattleState::Aiming)
        _session.indicator().setProgress(1);
    _session.indicator().showSecondsLeft(std::nullopt);
    stop();
    _expired = false;
}

void StateTimer::update() {
    if (!isRunning())
        return;
    render();
    const std::int64_t leftMs = _deadlineMs - uptimeMs();
    if (leftMs <= 0) {
        // From here isRunning is false, so hasExpired rests on the flag that expire sets.
        stop();
        if (_tracksDeadlines)
            expire();
    } else if (_tracksDeadlines && leftMs <= WARNING_MS && _session.state() == BattleState::Aiming &&
               !std::exchange(_warningPlayed, true)) {
        playSound("sfx_timer_ticking");
    }
}

bool StateTimer::hasExpired() const {
    // Asks the clock as well, because the deadline may pass up to a tick before update notices it.
    return _expired || (_tracksDeadlines && isRunning() && uptimeMs() >= _deadlineMs);
}

void StateTimer::render() const {
    if (isAnimating()) {
        const std::int64_t nowMs = uptimeMs();
        // At least 1, as a resumed state may start on its own deadline and would divide by zero.
        const double durationMs = std::max<std::int64_t>(1, _deadlineMs - _startedAtMs);
        _session.indicator().setProgress((nowMs - _startedAtMs) / durationMs);
        // A newcomer reads seconds sooner than a filling bar, and learns that the turn will not wait.
        const auto secondsLeft = static_cast<int>((std::max<std::int64_t>(0, _deadlineMs - nowMs) + 999) / 1000);
        // The seconds are rounded up: 2001 ms left show 3, 2000 show 2, and 0 appears only at the
        // deadline.
        _session.indicator().showSecondsLeft(secondsLeft, _session.state() == BattleState::Aiming);
    }
}

void StateTimer::expire() {
    // Set before closeInput, whose refresh of the weapon buttons asks hasExpired.
    _expired = true;
    _session.indicator().setProgress(1);
    _session.indicator().showSecondsLeft(0, _session.state() == BattleState::Aiming);
    _session.driving().stopIfDriving();
    _session.turns().closeInput();
    if (isAimingState(_session.state()))
        playSound("sfx_timer_timeout");
}

}  // namespace brannoc
