/*
 * Drives a start or a reconnection as a chain of one-time listeners: the connection's result leads
 * to the login, and the login's result to the version check and the account gate. Restarts and
 * retries go through connectAfresh, which drops the old attempt's listeners before it resets the
 * connection. The purpose stored there decides which alert a failed connection gets and whether a
 * login resumes the game. The waits for the connection and the login each run under a watchdog
 * phase, which the answer clears. A lost connection ends the attempt and leaves the next step to
 * the player.
 */
#include "client/main/startup/StartupFlow.h"

#include "client/config/ServerTargetResolver.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/main/LobbyDataHandlers.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/main/SlowConnectionIcon.h"
#include "client/main/startup/AccountGate.h"
#include "client/main/startup/ConnectionAlerts.h"
#include "client/main/startup/HttpChecks.h"
#include "client/main/startup/LobbyEntry.h"
#include "client/main/startup/StartupWatchdog.h"
#include "client/main/startup/VersionGate.h"
#include "client/manager/AudioManager.h"
#include "client/scene/LiveOpsSplashManager.h"
#include "client/server/ServerManager.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/telemetry/StartupGateEvent.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/ui/general/GateAlert.h"
#include "client/util/PlatformUtil.h"
#include "client/util/SaveAuth.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/host/UrlOpener.h"
#include "protocol/Login.h"

namespace brannoc {
namespace {

using TextManager::getString;

constexpr double SPLASH_UPDATE_DELAY_MS = 1000;
constexpr std::size_t MAX_LOGIN_ALERT_BUTTONS = 2;

// The app exits whether or not the address opens, so opening it has to come first; a failure is
// only logged.
void leaveByLoginAlert(const LoginAlert::Button& button) {
    if (button.action == LoginAlertAction::OpenUrl && !button.url.empty() && !service<UrlOpener>().open(button.url)) {
        GameLog::print("LOGIN ALERT ::: failed to open url", button.url);
    }
    exitApp();
}

}  // namespace

StartupFlow::StartupFlow(Root& root) : _root(root) {
    // Registered on the flow itself and not on _waits, so it outlasts the attempts that
    // clearReconnectListeners ends.
    listen(_hub, DISCONNECT, &StartupFlow::onDisconnect);
}

void StartupFlow::begin() {
    // The flag is checked only on this first start; restarts and retries go straight to the
    // connection.
    checkMaintenanceFlag(*this, [this] { connectToServer("initial_boot"); });
}

void StartupFlow::restart(std::string_view reason) {
    connectAfresh(Purpose::Startup, reason);
}

void StartupFlow::reconnect() {
    // Shown before the connect phase begins, because away from the splash the watchdog arms its
    // timer only while the alerts report a reconnection.
    _root.alerts().showReconnectProgress();
    // A retry on the splash differs from a start only in the alert for a failed connection; after
    // the login it takes the same path through checkSavedData.
    connectAfresh(_root.scenes().splash() ? Purpose::SplashRetry : Purpose::InGameReconnect, "disconnection_retry");
}

void StartupFlow::onStartupRetry() {
    if (_root.scenes().splash()) {
        restart("manual_retry");
    } else {
        reconnect();
    }
}

// The order matters: the old listeners go before the reset, so that nothing the reset sets off
// reaches them, and the purpose is set before connecting, since the result's handler reads it.
void StartupFlow::connectAfresh(Purpose purpose, std::string_view reason) {
    _root.alerts().clearStartupAlert();
    clearReconnectListeners();
    ServerManager::instance().forceResetConnection();
    _purpose = purpose;
    connectToServer(reason);
}

void StartupFlow::clearReconnectListeners() {
    // Besides the connection and login listeners, this drops a lobby join that LobbyEntry has put
    // under the same owner.
    _waits.cancelAll();
    _root.accountGate().destroyForcedRenameInputPanel();
    _root.accountGate().destroyNewUserPopup();
}

void StartupFlow::switchServerTarget(std::optional<ServerTarget> target, std::string_view reason) {
    // A device that holds account data for some target stays where it is, unless a debugger is in
    // use.
    if (Save::hasAnyAuthData() && !PlatformUtil::isDebugger()) {
        return;
    }
    target = target.value_or(ServerTargetResolver::getAlternateTarget(ServerTargetResolver::resolve().target));
    // Saved before the restart, because connectToServer resolves the target again.
    Save::saveSelectedServerTarget(*target);
    _root.watchdog().trace("server_target_changed",
                           Value::object({{"target", targetName(*target)}, {"reason", reason}}));
    popUps().disposeAll();
    restart(reason);
}

void StartupFlow::onServerTargetChange(const std::optional<std::string>& target) {
    // A name that is given but does not parse changes nothing.
    if (!target || parseServerTarget(*target)) {
        switchServerTarget(parseServerTarget(target.value_or("")), "settings_switch");
    }
}

// Under a debugger, or with no address configured, onAllowed runs within the call and no telemetry
// is sent; otherwise the answer comes later. Callers must be ready for both.
void StartupFlow::checkMaintenanceFlag(Owner& owner, std::function<void()> onAllowed, std::function<void()> onBlocked) {
    const std::string url = serverTargetUrl("maintenanceFlagURL");
    if (PlatformUtil::isDebugger() || url.empty()) {
        onAllowed();
        return;
    }
    // The callbacks are captured by copy, as the answer comes after this call has returned.
    MaintenanceFlagLoader::load(owner, url, [=, this](bool blocked) {
        TelemetryManager::instance().emit(
            STARTUP_GATE_EVENT,
            StartupGateEvent{.gate = "maintenance", .result = blocked ? GateResult::Blocked : GateResult::Allowed}
                .document(),
            false);
        if (!blocked) {
            onAllowed();
            return;
        }
        // The default is an empty function, and calling one would throw.
        if (onBlocked) {
            onBlocked();
        }
        showMaintenanceAlert();
    });
}

// Reached from the flag and from the version check after a login. The other alerts are taken down
// first, and the only button leaves the app.
void StartupFlow::showMaintenanceAlert() {
    _root.alerts().clearStartupAlert();
    _root.alerts().removeReconnectionAlert();
    playSound("sfx_gui_cricket_ding");
    GateAlert::show(getString("maintenance_title"), getString("maintenance_message"), {{getString("ok"), exitApp}});
}

void StartupFlow::connectToServer(std::string_view reason) {
    StartupWatchdog& watchdog = _root.watchdog();
    const ServerTargetChoice choice = ServerTargetResolver::resolve();
    // A probe left over from the last failure could otherwise report its finding in the middle of
    // this attempt.
    _root.alerts().cancelProbe();
    // Gives the attempt its new id, so it comes before the traces that print it.
    watchdog.beginAttempt(reason);
    watchdog.setSplashLoadingText("go_online", concat(" - ", targetName(choice.target)));
    watchdog.trace("connect_requested", Value::object({{"reason", reason},
                                                       {"target", targetName(choice.target)},
                                                       {"source", choice.source},
                                                       {"market", choice.market},
                                                       {"timezoneOffset", choice.timezoneOffset},
                                                       {"hasServer1Auth", choice.hasServer1Auth},
                                                       {"hasServer2Auth", choice.hasServer2Auth}}));
    watchdog.start("connect");
    // Listens before connecting, so that a result that comes at once is not lost.
    _waits.listenOnce(_hub, CONNECTION, [this](const ConnectionResult& result) { onConnectionResult(result); });
    ServerManager::instance().connect();
}

void StartupFlow::onConnectionResult(const ConnectionResult& result) {
    ConnectionAlerts& alerts = _root.alerts();
    _root.watchdog().clear();
    // In the game the progress alert stays up through the login, until the resumed scene or
    // another alert replaces it.
    if (_root.scenes().splash()) {
        alerts.removeReconnectionAlert();
    }
    if (result.success) {
        alerts.noteConnected();
        _root.watchdog().trace("connect_success");
        loginToServer();
        return;
    }
    _root.watchdog().trace("connect_failed", Value::object({{"error", result.error}}));
    // The cause is worked out first, and the alert waits for it: the status that gives the splash
    // its text is settled only when the callback runs. A first start or restart then gets the
    // connection problem alert, both kinds of retry the disconnection alert.
    alerts.resolveConnectionStatusAsync(ConnectionFailure::of({.success = false, .error = result.error}),
                                        [this, &alerts] {
                                            _root.watchdog().setSplashLoadingText(alerts.status().messageKey());
                                            if (_purpose == Purpose::Startup) {
                                                alerts.addConnectionProblemAlert();
                                            } else {
                                                alerts.addDisconnectionAlert();
                                            }
                                        });
}

void StartupFlow::loginToServer() {
    // Without a saved account the login goes out with the username of a default record.
    const std::string username = Save::readAuthObject().value_or(AccountRecord()).username;
    _root.watchdog().setSplashLoadingText("startup_authenticating");
    _root.watchdog().trace("login_requested", Value::object({{"username", username}}));
    _root.watchdog().start("login");
    _waits.listenOnce(_hub, LOGIN, [this](const LoginResult& result) { onLoginResult(result); });
    SessionTraffic::instance().login(username);
}

void StartupFlow::onLoginResult(const LoginResult& result) {
    _root.watchdog().clear();
    if (!result.success) {
        onLoginFailure(result);
        return;
    }
    if (result.liveOpsSplash) {
        LiveOpsSplashManager::instance().considerManifest(*result.liveOpsSplash);
    }
    // Runs after each successful login, whether or not this one brought a manifest.
    after(SPLASH_UPDATE_DELAY_MS, [] { LiveOpsSplashManager::instance().startPendingUpdate(); });
    _root.watchdog().trace("login_success", Value::object({{"userID", result.userID}}));
    // With an alert the flow halts here, and only a Pass button carries it on.
    if (result.loginAlert) {
        showLoginAlert(result);
    } else {
        continueAfterLoginResult(result);
    }
}

void StartupFlow::onLoginFailure(const LoginResult& result) {
    _root.watchdog().trace("login_failed",
                           Value::object({{"errorCode", result.errorCode}, {"errorMessage", result.errorMessage}}));
    _root.watchdog().setSplashLoadingText("login_failed");
    // A full server leaves only the exit; other login errors get the disconnection alert.
    if (result.errorCode == LOGIN_ERROR_SERVER_FULL) {
        _root.alerts().showStartupAlert(getString("error"), getString("server_full_message"), {exitButton()});
    } else {
        _root.alerts().addDisconnectionAlert();
    }
}

void StartupFlow::showLoginAlert(const LoginResult& result) {
    const LoginAlert& alert = *result.loginAlert;
    _root.watchdog().trace("login_alert", Value::object({{"alertId", alert.id}}));
    // Holds its own copy of the result, because the button is pressed long after the caller's
    // result is gone.
    const auto pass = [this, result] {
        _root.alerts().clearStartupAlert();
        _root.watchdog().trace("login_alert_pass", Value::object({{"alertId", result.loginAlert->id}}));
        // The progress alert was taken down to show this one. It is put back in the game, where
        // the watchdog's later phases depend on it for their time-out.
        if (!_root.scenes().splash()) {
            _root.alerts().showReconnectProgress();
        }
        continueAfterLoginResult(result);
    };
    std::vector<ButtonEntry> buttons;
    // The minimum keeps first() within the span, which may hold fewer than two buttons. The cut
    // comes before the check for labels, so the labels "", "A", "B" leave only "A".
    for (const auto& button : std::span(alert.buttons).first(std::min(alert.buttons.size(), MAX_LOGIN_ALERT_BUTTONS))) {
        if (button.label.empty()) {
            continue;
        }
        if (button.action == LoginAlertAction::Pass) {
            buttons.push_back({button.label, pass});
        } else {
            buttons.push_back({button.label, [button] { leaveByLoginAlert(button); }});
        }
    }
    _root.alerts().removeReconnectionAlert();
    playSound("sfx_gui_cricket_ding");
    // If no button has a label, an exit button stands in, so that the alert can still be left.
    _root.alerts().showStartupAlert(alert.title, alert.body, buttons.empty() ? std::vector{exitButton()} : buttons);
}

void StartupFlow::continueAfterLoginResult(const LoginResult& result) {
    _root.watchdog().setSplashLoadingText("startup_syncing_account");
    loginConfigs() = result.configs;
    // Maintenance and a required update end the flow here. An offered update only shows its alert,
    // and the login goes on behind it.
    switch (checkAppVersions(result.appVersions)) {
        case VersionVerdict::Maintenance: showMaintenanceAlert(); return;
        case VersionVerdict::UpdateRequired: showUpdateAlert(true); return;
        case VersionVerdict::UpdateOffered: showUpdateAlert(false); break;
        case VersionVerdict::Current: break;
    }
    // An in-game reconnection with no saved account takes the other branch, like a fresh start.
    if (_purpose == Purpose::InGameReconnect && Save::readAuthObject()) {
        _root.watchdog().trace("reconnect_login_success",
                               Value::object({{"scene", _root.scenes().currentSceneName()}}));
        // Set before the gate runs, since the route is read once the lobby is joined.
        _root.lobbyEntry().setRoute(Route::Resume);
        _root.accountGate().validateCredentials();
    } else {
        _root.accountGate().checkSavedData();
    }
}

// Whatever still acts for the lost connection is stopped before the alert appears: pending
// results, the scene, the emote retry and the watchdog's phase. Otherwise a late answer or
// time-out could act over the alert.
void StartupFlow::onDisconnect(const Disconnection& loss) {
    clearReconnectListeners();
    // There may be no current scene when the connection breaks.
    if (SceneAbstract* scene = _root.scenes().currentScene()) {
        scene->suspendForReconnect();
    }
    _root.slowConnectionIcon().reset();
    _root.watchdog().clear();
    _root.lobbyData().clearUserEmotesRetry();
    _root.watchdog().trace("disconnect");
    _root.alerts().removeReconnectionAlert(false);
    _root.alerts().resolveConnectionStatusAsync(
        ConnectionFailure::of({.error = loss.error, .reason = loss.reason}, !_root.scenes().splash()),
        [this] { _root.alerts().addDisconnectionAlert(); });
}

}  // namespace brannoc
