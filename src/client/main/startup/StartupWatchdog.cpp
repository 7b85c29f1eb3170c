/*
 * Times one start-up phase at a time and reports one that overruns to telemetry, the log, the
 * server and the player. StartupFlow opens an attempt and begins its first phases, LobbyEntry
 * begins the one for the lobby, and both clear a phase when its answer comes. The attempt's id
 * outlives its phases and so ties the log lines and error records of one attempt together.
 */
#include "client/main/startup/StartupWatchdog.h"

#include "client/lang/TextManager.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/main/startup/ConnectionAlerts.h"
#include "client/main/startup/LobbyEntry.h"
#include "client/main/startup/StartupFlow.h"
#include "client/scene/Splash.h"
#include "client/server/ServerManager.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/RecordTraffic.h"
#include "client/telemetry/StartupGateEvent.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {

void StartupWatchdog::beginAttempt(std::string_view reason) {
    // The third attempt at clock 5000 is "startup-3-5000": the counter separates attempts within a
    // run, the clock those of different runs.
    _attemptId = concat("startup-", ++_attemptCounter, "-", wallMs());
    trace("attempt_started", Value::object({{"reason", reason}}));
}

void StartupWatchdog::endAttempt() {
    clear();
    _attemptId.clear();
}

void StartupWatchdog::start(std::string phase, int timeoutMs) {
    clear();
    _phase = std::move(phase);
    _phaseStartedAtMs = wallMs();
    trace("phase_begin", Value::object({{"phase", _phase}, {"timeoutMs", timeoutMs}}));
    // Elsewhere the phase is still recorded and traced, but no timer runs, so it cannot time out.
    if (_root.scenes().splash() || _root.alerts().isReconnecting()) {
        _timer = after(timeoutMs, [this, timeoutMs] { onTimeout(timeoutMs); });
    }
}

void StartupWatchdog::clear() {
    _timer.cancel();
    _phase.clear();
    _phaseStartedAtMs = 0;
}

void StartupWatchdog::onTimeout(int timeoutMs) {
    // The phase is not cleared first, because the reports and the choice of alert below still read
    // it.
    TelemetryManager::instance().emit(
        STARTUP_GATE_EVENT,
        StartupGateEvent{.gate = "startup_watchdog", .phase = _phase, .result = GateResult::Timeout}.document(), false);
    trace("phase_timeout", Value::object({{"phase", _phase}, {"timeoutMs", timeoutMs}}));
    recordError(
        Value::object({{"error", "startup_stuck"}, {"timeoutMs", timeoutMs}, {"phaseStartedAtMs", _phaseStartedAtMs}}));
    _root.lobbyEntry().tutorial().recordTimeout(_phase, timeoutMs);
    if (!_root.scenes().splash()) {
        // A reconnection in the game is given up, so that a late answer cannot change the scene behind the alert;
        // its Retry starts another.
        _root.startup().clearReconnectListeners();
        ServerManager::instance().forceResetConnection();
    }
    setSplashLoadingText("startup_timeout_message");
    _root.alerts().showStartupRecoveryAlert(formatConnectionAlertMessage("startup_timeout_message"),
                                            TextManager::getString("connection_error"), _phase == "connect");
}

void StartupWatchdog::setSplashLoadingText(std::string_view key, std::string_view suffix) {
    // Does nothing away from the splash, so callers need not check for it.
    if (Splash* splash = _root.scenes().splash()) {
        splash->setLoadingText(concat(TextManager::getString(key), suffix));
    }
}

void StartupWatchdog::trace(std::string_view name, const Value& data) const {
    GameLog::print("STARTUP :::", _attemptId.empty() ? "none" : _attemptId, name, data);
}

void StartupWatchdog::recordError(Value fields) const {
    // The fields were passed by value, so these additions do not show in the caller's object.
    fields.set("startupAttemptId", _attemptId)
        .set("startupPhase", _phase)
        .set("scene", _root.scenes().currentSceneName());
    RecordTraffic::instance().requestRecordEvent("error", fields.merge(HubDiagnostics::instance().errorContext()));
}

}  // namespace brannoc
