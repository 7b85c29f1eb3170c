#pragma once

/// The time before the first turn: says that the player is ready, and shows the server's wait for the others.

#include "client/server/battle/BattleData.h"
#include "platform/core/Object.h"

namespace brannoc {

class BattleSession;
class StartCountdownOverlay;
class StateParts;

class BattleStart {
public:
    explicit BattleStart(BattleSession& session) : _session(session) {}

    void announceReady();
    /// The number changes only when the server sends the next one.
    void applyCountdown(StartCountdown countdown);
    /// Names somebody who gives up while the others are still awaited.
    void onUserSurrender(int playerID) const;
    /// A state has arrived, so the wait is over.
    void finish(std::string_view reason);
    void stopWatchdog(std::string_view reason);
    /// Writes to the log a state that has come, before it is looked at.
    void logStatePayload(const StateParts& parts, battle::BattleState state) const;

private:
    bool isCountingDown() const { return _countdown.remaining > 0; }
    void onWatchdogTick();
    void logFlow(std::string_view event, std::string_view stage = {}) const;

    BattleSession& _session;
    StartCountdown _countdown{-1, -1};
    Weak<StartCountdownOverlay> _overlay;
    Timer _overlayRemoval;
    /// It only writes to the log, to document a start that hangs.
    Timer _watchdog;
    int _watchdogTicks = 0;
};

}  // namespace brannoc
