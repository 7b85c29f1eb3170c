#pragma once

// Watches whether the server still answers while the player is logged in and the game is in the foreground. It only
// warns: it never disconnects or holds traffic back.

#include "client/server/hub/Traffic.h"

namespace brannoc {

inline constexpr EventType<> SLOW_CONNECTION{"SLOW_CONNECTION"};
inline constexpr EventType<> GOOD_CONNECTION{"GOOD_CONNECTION"};
inline constexpr EventType<bool> COMMUNICATION_FOREGROUND{"COMMUNICATION_FOREGROUND"};
/// The battle scene's own warning, which it raises on the hub.
inline constexpr EventType<> BATTLE_SYNC_SLOW{"BATTLE_SYNC_SLOW"};
inline constexpr EventType<> BATTLE_SYNC_GOOD{"BATTLE_SYNC_GOOD"};

/// For diagnostics. The counts run for the whole process.
struct LivenessRecord {
    bool foreground = true;
    bool silent = false;
    bool highPing = false;
    /// The warning as last announced.
    bool slow = false;
    std::int64_t lastHealthyUptimeMs = 0;
    std::int64_t lastPingPongAtMs = 0;
    int lastPingPongLatency = -1;
    std::int64_t lastPingPongTimeoutAtMs = 0;
    int pingPongCount = 0;
    int pingPongTimeoutCount = 0;
};

class LivenessWatch final : public Traffic {
public:
    static LivenessWatch& instance();
    /// Both a longer silence and a higher ping turn the warning on.
    static constexpr int CONNECTION_WARNING_THRESHOLD_MS = 2500;

    LivenessWatch();

    /// For the session, once logged in.
    void start();
    /// The server is answering: call it for each battle message that is applied.
    void noteHealthyCommunication();
    void setCommunicationForeground(bool foreground);
    /// For the hub, as the connection ends. A warning that was on is turned off.
    void stopWatchdog();

    const LivenessRecord& record() const { return _record; }

private:
    bool isActive() const;
    void switchLagMonitor() const;
    void restartWatchdog();
    void onWatchdog();
    void onLagSample(int milliseconds);
    void refreshWarning();

    LivenessRecord _record;
    Timer _watchdog;
};

}  // namespace brannoc
