#pragma once

#include "client/server/hub/Hub.h"
#include "client/server/model/LoginResult.h"

namespace brannoc {

class Root;

/// Carries a start, or a reconnection, through the maintenance flag, the connection, the login and the version gate,
/// and hands it to the account gate. The game never reconnects by itself: the player's retry starts it.
class StartupFlow final : public Owner {
public:
    explicit StartupFlow(Root& root);

    void begin();
    /// Runs the whole start-up again on a fresh connection, choosing the first scene anew.
    void restart(std::string_view reason);
    /// The retry after a lost connection: in the game, the player returns to where they were.
    void reconnect();
    void connectToServer(std::string_view reason);
    void onStartupRetry();

    /// Without a target, to the next allowed one.
    void switchServerTarget(std::optional<ServerTarget> target, std::string_view reason);
    void onServerTargetChange(const std::optional<std::string>& target);
    void onAccountRecovered() { restart("account_recovered_reconnect"); }

    /// A flag that is up shows the maintenance alert, after `onBlocked`.
    void checkMaintenanceFlag(Owner& owner, std::function<void()> onAllowed, std::function<void()> onBlocked = {});

    /// Owns whatever the current attempt is waiting for.
    Owner& waits() { return _waits; }
    /// Ends the attempt: none of its handlers runs later.
    void clearReconnectListeners();

private:
    enum class Purpose { Startup, SplashRetry, InGameReconnect };

    void connectAfresh(Purpose purpose, std::string_view reason);
    void onConnectionResult(const ConnectionResult& result);
    void loginToServer();
    void onLoginResult(const LoginResult& result);
    void onLoginFailure(const LoginResult& result);
    void showLoginAlert(const LoginResult& result);
    void continueAfterLoginResult(const LoginResult& result);
    void showMaintenanceAlert();
    void onDisconnect(const Disconnection& loss);

    Root& _root;
    EventDispatcher& _hub = Hub::events();
    Purpose _purpose = Purpose::Startup;
    Owner _waits;
};

}  // namespace brannoc
