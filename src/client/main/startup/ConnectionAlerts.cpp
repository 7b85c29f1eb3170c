/*
 * Diagnoses a failed or lost connection and shows the matching alert. A failure is first
 * classified by its text, then by the device's network interfaces, and if still unclear by a probe
 * of a URL; the outcome lands in _status, from which the connection alerts take their message. The
 * status must therefore be resolved before such an alert is shown. Start-up, connection and
 * progress alerts are held separately, and showing one clears others that would compete with it.
 * Their buttons hand control back to the start-up flow.
 */
#include "client/main/startup/ConnectionAlerts.h"

#include "client/config/ServerTargetResolver.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/main/startup/HttpChecks.h"
#include "client/main/startup/StartupFlow.h"
#include "client/main/startup/StartupWatchdog.h"
#include "client/manager/AudioManager.h"
#include "client/server/hub/Hub.h"
#include "client/ui/general/GateAlert.h"
#include "client/ui/text/TextBox.h"
#include "client/util/SaveAuth.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double RECONNECT_ALERT_WIDTH = 500;
constexpr double SERVER_LINE_SIZE = 22;

// The switch is offered only while no account data is saved, no override is active, and there is
// more than one server to choose from.
bool canShowFirstLaunchRouteSwitch() {
    return !Save::hasAnyAuthData() && !ServerTargetResolver::hasActiveOverride() &&
           ServerTargetResolver::getAllowedTargets().size() > 1;
}

std::string serverLine() {
    // Before the hub has a target, the line names the one that the resolver would pick. value_or
    // evaluates its argument first, so the resolver runs in either case.
    const auto target = Hub::serverTarget().value_or(ServerTargetResolver::resolve().target);
    return concat(getString("server_target"), ": ", targetName(target));
}

/// The server is named by its id, which reads as one only in the letters it is written in: a message that ends with
/// the server line shows that line under the rest in plain letters, and not in the capitals of the message's font.
Ref<Alert> showNamingServer(std::string title, std::string message, std::vector<ButtonEntry> buttons) {
    const std::string line = serverLine();
    // The line is built anew and compared with the end of the message, so it is split off only if
    // the target is still the one that the message was made with. For "Failed\nServer: A" the line
    // has 9 letters, and 16 - 9 - 1 leaves the 6 of "Failed".
    const bool namesServer = message.ends_with(concat("\n", line));
    if (namesServer)
        message.resize(message.size() - line.size() - 1);
    Ref<Alert> alert = GateAlert::show(std::move(title), std::move(message), std::move(buttons));
    if (namesServer) {
        alert->addChild(make<TextBox>(line, TextBoxFormat::global(SERVER_LINE_SIZE).followingText(line).centered()))
            ->setName("server_target_line");
    }
    return alert;
}

}  // namespace

// showNamingServer recognises this exact ending, a line break and then the server line; a change
// to the format must be made in both.
std::string formatConnectionAlertMessage(std::string_view messageKey) {
    return concat(getString(messageKey), "\n", serverLine());
}

void ConnectionAlerts::resolveConnectionStatusAsync(const ConnectionFailure& failure,
                                                    std::function<void()> onResolved) {
    const ConnectionStatus base = resolveConnectionStatus(failure, _hasConnectedAtLeastOnce);
    // Read once, so that the local rule, the probe's rule and each log record judge the same state
    // of the device.
    const LocalNetworkState network(device().networkInterfaces, device().networkError);
    const bool shouldProbe = shouldProbeConnectionStatus(failure, base);
    // Each stage adds what it found to the log's record, which only people read.
    const auto log = [=, this](std::string_view stage, const ConnectionStatus& resolved, Value extra = {}) {
        Value record = Value::object({{"stage", stage},
                                      {"scene", _root.scenes().currentSceneName()},
                                      {"isSplash", _root.scenes().splash() != nullptr},
                                      {"startupAttemptId", _root.watchdog().attemptId()},
                                      {"startupPhase", _root.watchdog().phase()},
                                      {"hasConnectedAtLeastOnce", _hasConnectedAtLeastOnce},
                                      {"serverTarget", Hub::serverTargetName()},
                                      {"serverTargetSource", Hub::serverTargetSource()},
                                      {"eventData", failure.event.logData()},
                                      {"diagnostic", failure.diagnostic},
                                      {"baseStatus", base.logData()},
                                      {"resolvedStatus", resolved.logData()},
                                      {"localNetworkState", network.logData()}});
        for (const auto& [key, value] : extra.members())
            record.set(key, value);
        GameLog::print("CONNECTION STATUS :::", record);
    };
    // Sets the status before the callback runs, so that the callback can already read it through
    // status(). The captures are copies, because a probe may answer after the caller's `failure`
    // is gone.
    const auto deliver = [=, this](std::string_view stage, const ConnectionStatus& resolved, Value extra = {}) {
        log(stage, resolved, std::move(extra));
        _status = resolved;
        onResolved();
    };

    // A late answer to an earlier failure would otherwise overwrite the status of this one.
    cancelProbe();
    log("base_resolved", base,
        Value::object({{"isDisconnect", failure.isDisconnect},
                       {"assumeServer", failure.assumeServer},
                       {"shouldProbe", shouldProbe}}));
    const std::string probeUrl = serverTargetUrl("connectivityCheckURL");
    // The interfaces are asked first, since they can settle the matter without network traffic.
    // The other branches keep the base status when no probe is wanted or no URL is configured.
    // Only the last one answers later, and not at all if the probe is cancelled.
    if (const auto local = resolveStatusFromLocalNetworkState(failure, base, network)) {
        deliver("local_network_resolved", *local);
    } else if (!shouldProbe) {
        deliver("base_final", base);
    } else if (probeUrl.empty()) {
        deliver("no_probe_url", base);
    } else {
        log("probe_started", base, Value::object({{"probeUrl", probeUrl}}));
        const bool telling = probeTellsTheNetwork(probeUrl, serverTargetUrl("host"));
        _probe = UrlReachabilityProbe::load(*this, probeUrl, [=](bool reachable) {
            // A reachable URL is informative in any case. An unreachable one blames the player's
            // network only if it lies on another host than the game server; otherwise the base
            // kind stays, with its own reason for the log.
            deliver("probe_resolved",
                    reachable || telling
                        ? resolveStatusFromProbe(failure, network, reachable)
                        : ConnectionStatus{base.kind, "probe_unreachable_server_host", failure.diagnostic},
                    Value::object({{"probeUrl", probeUrl},
                                   {"reachable", reachable},
                                   {"ambiguousTransport", isAmbiguousTransportDiagnostic(failure.diagnostic)},
                                   {"explicitServer", isExplicitServerDiagnostic(failure.diagnostic)}}));
        });
    }
}

void ConnectionAlerts::setConnectionStatus(const ConnectionFailure& failure) {
    _status = resolveConnectionStatus(failure, _hasConnectedAtLeastOnce);
}

// The probe goes first, so that its answer cannot bring a failure back after the connection
// stands. The flag is not reset here again: from now on a failure that nothing else explains
// counts as the server's.
void ConnectionAlerts::noteConnected() {
    cancelProbe();
    _hasConnectedAtLeastOnce = true;
    _status = {};
}

void ConnectionAlerts::showStartupAlert(std::string title, std::string message, std::vector<ButtonEntry> buttons) {
    removeReconnectionAlert(false);
    clearStartupAlert();
    _startupAlert = showNamingServer(std::move(title), std::move(message), std::move(buttons));
}

void ConnectionAlerts::showStartupRecoveryAlert(std::string message, std::string title, bool allowRouteSwitch) {
    removeReconnectionAlert(false);
    // The alert on screen stays, without a second sound, but the progress alert has already been
    // removed.
    if (_startupAlert) {
        return;
    }
    playSound("sfx_gui_deny");
    std::vector<ButtonEntry> buttons{{getString("retry"), [this] { _root.startup().onStartupRetry(); }}, exitButton()};
    if (allowRouteSwitch && canShowFirstLaunchRouteSwitch()) {
        // Gives the order retry, switch, exit.
        buttons.insert(buttons.begin() + 1, routeSwitchButton());
    }
    showStartupAlert(std::move(title), std::move(message), std::move(buttons));
}

void ConnectionAlerts::showCurrentConnectionRecoveryAlert() {
    showStartupRecoveryAlert(formatConnectionAlertMessage(_status.messageKey()),
                             getString(ConnectionStatus::TITLE_KEY));
}

void ConnectionAlerts::addDisconnectionAlert() {
    showConnectionAlert({{getString("retry"), [this] { _root.startup().reconnect(); }}});
}

void ConnectionAlerts::addConnectionProblemAlert() {
    const ButtonEntry retry{getString("retry"),
                            [this] { _root.startup().connectToServer("connection_problem_retry"); }};
    showConnectionAlert(canShowFirstLaunchRouteSwitch() ? std::vector{retry, routeSwitchButton(), exitButton()}
                                                        : std::vector{retry});
}

// Stops the purchase overlay and leaves it suppressed while the alert is up; it is released by
// removeReconnectionAlert with its default argument. The new alert becomes the one that
// isAwaitingRetry recognises.
void ConnectionAlerts::showConnectionAlert(std::vector<ButtonEntry> buttons) {
    playSound("sfx_gui_deny");
    clearStartupAlert();
    removeReconnectionAlert(false);
    setPurchasePendingOverlaySuppressed(true);
    _connectionAlert.disposeAndReset();
    _connectionAlert = showNamingServer(getString(ConnectionStatus::TITLE_KEY),
                                        formatConnectionAlertMessage(_status.messageKey()), std::move(buttons));
}

ButtonEntry ConnectionAlerts::routeSwitchButton() {
    return {getString("server_target_route_switch"),
            [this] { _root.startup().switchServerTarget({}, "startup_switch"); }};
}

void ConnectionAlerts::showReconnectProgress() {
    // Passes false, because the reconnection is still under way and the purchase overlay must not
    // return yet.
    removeReconnectionAlert(false);
    _reconnectAlert = GateAlert::show(getString("reconnecting"), getString("be_patient"),
                                      {{getString("retry"), [this] { _root.startup().reconnect(); }}, exitButton()});
    _reconnectAlert->setWidth(RECONNECT_ALERT_WIDTH);
}

void ConnectionAlerts::removeReconnectionAlert(bool restorePurchaseOverlay) {
    _reconnectAlert.disposeAndReset();
    if (restorePurchaseOverlay) {
        setPurchasePendingOverlaySuppressed(false);
    }
}

void ConnectionAlerts::setPurchasePendingOverlaySuppressed(bool suppressed) {
    // Without a lobby scene nothing happens, and the wish is not remembered for a lobby that opens
    // later.
    if (LobbyScene* lobby = _root.scenes().lobby()) {
        lobby->setPurchasePendingSuspended(suppressed);
    }
}

}  // namespace brannoc
