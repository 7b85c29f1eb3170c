#pragma once

#include "client/main/startup/ConnectionStatus.h"
#include "platform/controls/Alert.h"

namespace brannoc {

class Root;

/// The alerts of a start-up or a connection that went wrong, and the diagnosis that chooses their words.
class ConnectionAlerts final : private Owner {
public:
    explicit ConnectionAlerts(Root& root) : _root(root) {}

    /// Decides whose fault a failure is, at once or after a probe, and then calls `onResolved`.
    void resolveConnectionStatusAsync(const ConnectionFailure& failure, std::function<void()> onResolved);
    /// The same from the failure's text alone.
    void setConnectionStatus(const ConnectionFailure& failure);
    const ConnectionStatus& status() const { return _status; }
    /// A probe that is under way will not answer.
    void cancelProbe() { _probe.cancel(); }
    void noteConnected();

    /// The one alert that the start-up owns; it replaces the one before, and the progress alert.
    void showStartupAlert(std::string title, std::string message, std::vector<ButtonEntry> buttons);
    /// With retry and exit. A start-up alert that is on screen stays instead.
    void showStartupRecoveryAlert(std::string message, std::string title, bool allowRouteSwitch = false);
    void showCurrentConnectionRecoveryAlert();
    void clearStartupAlert() { _startupAlert.disposeAndReset(); }

    void addDisconnectionAlert();
    void addConnectionProblemAlert();
    bool isAwaitingRetry(const DisplayObject& popUp) const { return &popUp == _connectionAlert.get(); }

    void showReconnectProgress();
    void removeReconnectionAlert(bool restorePurchaseOverlay = true);
    /// The player's retry is under way in the game: "Reconnecting" is on screen.
    bool isReconnecting() const { return _reconnectAlert != nullptr; }

private:
    void showConnectionAlert(std::vector<ButtonEntry> buttons);
    void setPurchasePendingOverlaySuppressed(bool suppressed);
    ButtonEntry routeSwitchButton();

    Root& _root;
    ConnectionStatus _status;
    bool _hasConnectedAtLeastOnce = false;
    BindingHandle _probe;
    Weak<Alert> _startupAlert;
    Weak<Alert> _connectionAlert;
    Weak<Alert> _reconnectAlert;
};

/// The text of a key, with a line that names the server.
std::string formatConnectionAlertMessage(std::string_view messageKey);

}  // namespace brannoc
