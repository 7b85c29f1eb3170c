#pragma once

// The server hub: the one connection to the game server. It connects, resets, and raises the connection's own events
// and the hooks around its end; the features reach it through `Hub` (hub/Hub.h) and their own traffic.

#include "client/server/hub/Hub.h"

namespace brannoc {

class GameServerClient;

class ServerManager final : public EventDispatcher {
public:
    static ServerManager& instance();

    /// Connects a new client to the target that the resolver chooses now.
    void connect();
    /// Drops the connection without a DISCONNECT.
    void forceResetConnection();
    bool isConnected() const;
    bool isLoggedIn() const { return _loggedIn; }
    /// For the session's traffic, which alone logs in and out.
    void setLoggedIn(bool loggedIn) { _loggedIn = loggedIn; }
    /// Null before `connect` and after a reset.
    GameServerClient* client() const { return _client; }

    std::optional<ServerTarget> serverTarget() const { return _serverTarget; }
    std::string_view serverTargetName() const;
    std::string_view serverTargetSource() const { return _serverTargetSource; }

private:
    /// Starts every traffic that must be listening before the first response arrives (TrafficTable.cpp).
    static void startCollaborators();
    void createClient();
    void onConnectResult(const ConnectionResult& result, std::string_view failureReason);
    void onConnectionLost(const Disconnection& loss);

    Ref<GameServerClient> _client;
    std::optional<ServerTarget> _serverTarget;
    std::string_view _serverTargetSource;
    bool _loggedIn = false;
};

}  // namespace brannoc
