/*
 * Judges the connection by two signs, silence and ping, and folds them into one warning that is
 * announced only when it changes. Healthy notes and lag samples push a deadline forward; a timer
 * checks that deadline and marks the server silent once it has passed. Both signs are taken only
 * in the foreground with a logged-in connection, and refreshWarning alone publishes the outcome.
 */
#include "client/server/hub/LivenessWatch.h"

#include "client/telemetry/TelemetryManager.h"
#include "platform/core/Runtime.h"
#include "platform/net/GameServerClient.h"

namespace brannoc {
namespace {

constexpr int LAG_INTERVAL_SECONDS = 1;
constexpr int LAG_SAMPLES = 3;

}  // namespace

LivenessWatch& LivenessWatch::instance() {
    return service<LivenessWatch>();
}

LivenessWatch::LivenessWatch() {
    listenToClient(notice::LAG_SAMPLE, &LivenessWatch::onLagSample);
}

void LivenessWatch::start() {
    switchLagMonitor();
    restartWatchdog();
}

void LivenessWatch::noteHealthyCommunication() {
    if (!isActive())
        return;
    _record.lastHealthyUptimeMs = uptimeMs();
    if (std::exchange(_record.silent, false))
        refreshWarning();
    // No timer is set after a timeout, so the first note that follows starts the watch again.
    if (!_watchdog.active())
        restartWatchdog();
}

void LivenessWatch::setCommunicationForeground(bool foreground) {
    if (std::exchange(_record.foreground, foreground) == foreground)
        return;
    // Stopping first clears both flags, so a warning from before the switch does not carry over.
    stopWatchdog();
    switchLagMonitor();
    if (foreground)
        restartWatchdog();
    publish(COMMUNICATION_FOREGROUND, foreground);
}

bool LivenessWatch::isActive() const {
    return _record.foreground && Hub::isLoggedIn() && Hub::isConnected();
}

void LivenessWatch::switchLagMonitor() const {
    // The foreground is passed on rather than tested, since going to the background must switch
    // the monitor off.
    if (Hub::isLoggedIn() && Hub::isConnected())
        connection()->enableLagMonitor(_record.foreground, LAG_INTERVAL_SECONDS, LAG_SAMPLES);
}

void LivenessWatch::restartWatchdog() {
    _record.lastHealthyUptimeMs = uptimeMs();
    _watchdog.cancel();
    if (isActive())
        _watchdog = after(CONNECTION_WARNING_THRESHOLD_MS, [this] { onWatchdog(); });
}

void LivenessWatch::stopWatchdog() {
    _watchdog.cancel();
    TelemetryManager::instance().clientIssue(ClientIssue::SlowConnection, IssueStatus::Interrupted);
    _record.silent = _record.highPing = false;
    refreshWarning();
}

void LivenessWatch::onWatchdog() {
    if (!isActive())
        return;
    // Notes come many times a second in a battle, so they only move the deadline and leave the timer alone.
    const std::int64_t remaining = _record.lastHealthyUptimeMs + CONNECTION_WARNING_THRESHOLD_MS - uptimeMs();
    // A timer set at 0 with a note at 2000 fires at 2500, finds 2000 ms remaining and is set again
    // for 4500.
    if (remaining > 0) {
        _watchdog = after(static_cast<double>(remaining), [this] { onWatchdog(); });
        return;
    }
    TelemetryManager::instance().networkTimeout();
    _record.silent = true;
    _record.lastPingPongTimeoutAtMs = wallMs();
    ++_record.pingPongTimeoutCount;
    refreshWarning();
}

void LivenessWatch::onLagSample(int milliseconds) {
    if (!isActive())
        return;
    _record.lastPingPongAtMs = wallMs();
    _record.lastPingPongLatency = milliseconds;
    // Set before noteHealthyCommunication, which may refresh the warning: if silence ends with a
    // 3000 ms ping, the warning stays on without a recovery being announced in between.
    _record.highPing = milliseconds > CONNECTION_WARNING_THRESHOLD_MS;
    noteHealthyCommunication();
    TelemetryManager::instance().lag(milliseconds);
    refreshWarning();
    // Counted once the warning has had its say, as the listeners of its events still see the count before.
    ++_record.pingPongCount;
}

void LivenessWatch::refreshWarning() {
    const bool slow = _record.silent || _record.highPing;
    // The new state is stored before anything is published, so a listener that leads back here
    // finds no change to announce.
    if (std::exchange(_record.slow, slow) == slow)
        return;

    TelemetryManager& telemetry = TelemetryManager::instance();
    if (slow) {
        telemetry.clientIssue(ClientIssue::SlowConnection, IssueStatus::Started,
                              _record.highPing ? "high_ping" : "ping_timeout");
    } else {
        telemetry.clientIssue(ClientIssue::SlowConnection, IssueStatus::Recovered);
    }
    publish(slow ? SLOW_CONNECTION : GOOD_CONNECTION);
}

}  // namespace brannoc
