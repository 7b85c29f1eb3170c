#pragma once

/// The time that the current state leaves. When it runs out only the player's input ends: the server moves the battle
/// on.

#include <cstdint>

#include "platform/core/Binding.h"
#include "protocol/TurnState.h"

namespace brannoc {

class BattleSession;

class StateTimer {
public:
    explicit StateTimer(BattleSession& session) : _session(session) {}

    // Both take the server's seconds, and count for the next start.
    void setDuration(int seconds);
    /// What is left of a state that is resumed.
    void setRemainingDuration(int seconds);
    /// The player's time in the next state that starts, in seconds.
    int durationSeconds() const { return _durationSeconds; }
    /// Without deadlines the dial stands still, and no time is ever up.
    void setTracksDeadlines(bool tracks) { _tracksDeadlines = tracks; }
    /// Whether the dial follows the time in the current state.
    bool isAnimating() const;

    /// Call it through the session's hooks.
    void start();
    /// Until the next start, which begins the whole duration anew.
    void stop() { _ticks.cancel(); }
    /// Finishes the dial as its state ends.
    void retire(battle::BattleState nextState);
    void update();

    bool isRunning() const { return _ticks.active(); }
    bool hasExpired() const;

private:
    void render() const;
    void expire();

    BattleSession& _session;
    int _durationSeconds = 0;
    bool _tracksDeadlines = true;
    std::int64_t _startedAtMs = 0;
    std::int64_t _deadlineMs = 0;
    bool _expired = false;
    bool _warningPlayed = false;
    Timer _ticks;
};

}  // namespace brannoc
