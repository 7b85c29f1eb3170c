/*
 * Owns the game server client and turns its notices into hub events and hooks. `connect` starts
 * the listeners, builds a client and only then opens the connection; results and losses come back
 * through the handlers set in `createClient`. The manager is itself the dispatcher that
 * `Hub::events` gives out, so features listen to it without knowing its class.
 */
#include "client/server/ServerManager.h"

#include "client/config/BuildConfig.h"
#include "client/config/ServerTargetResolver.h"
#include "client/lang/LanguageLoader.h"
#include "client/server/hub/HubHooks.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/SaveAuth.h"
#include "platform/core/Runtime.h"
#include "platform/net/GameServerClient.h"

namespace brannoc {

ServerManager& ServerManager::instance() {
    return service<ServerManager>();
}

EventDispatcher& Hub::events() {
    return ServerManager::instance();
}

bool Hub::isConnected() {
    return ServerManager::instance().isConnected();
}

bool Hub::isLoggedIn() {
    return ServerManager::instance().isLoggedIn();
}

// Empty when there is no client, and also when the client has joined no room.
std::string Hub::lastJoinedRoom() {
    const GameServerClient* const client = ServerManager::instance().client();
    const Room* const room = client ? client->lastJoinedRoom() : nullptr;
    return room ? room->name : "";
}

std::optional<ServerTarget> Hub::serverTarget() {
    return ServerManager::instance().serverTarget();
}

std::string_view Hub::serverTargetName() {
    return ServerManager::instance().serverTargetName();
}

std::string_view Hub::serverTargetSource() {
    return ServerManager::instance().serverTargetSource();
}

void ServerManager::connect() {
    const ServerTargetChoice choice = ServerTargetResolver::resolve();
    TelemetryManager& telemetry = TelemetryManager::instance();
    telemetry.configure(targetName(choice.target), choice.market,
                        LanguageLoader::instance().currentLanguageId("unknown"));
    telemetry.connectionStart();

    // Must come before `createClient`, which raises CLIENT_CREATED: a traffic started later would
    // miss that hook.
    startCollaborators();
    createClient();
    // Target and source are set before connecting, so a listener to the result can already read
    // them. A reset leaves them as they are.
    _serverTarget = choice.target;
    _serverTargetSource = choice.source;
    Save::saveSelectedServerTarget(choice.target);
    _client->connect(BuildConfig::connectionSettings(choice.target));
}

void ServerManager::forceResetConnection() {
    // Quietly: the features are not told, and what they have in flight waits out its own time.
    dispatch(hook::ATTEMPTS_ENDING);
    dispatch(hook::SESSION_ENDING);
    LivenessWatch::instance().stopWatchdog();
    // Raised while the client still exists, so listeners can let go of it before it is disposed
    // of.
    dispatch(hook::CONNECTION_ENDING);
    _client.disposeAndReset();
}

bool ServerManager::isConnected() const {
    return _client && _client->isConnected();
}

std::string_view ServerManager::serverTargetName() const {
    return _serverTarget ? targetName(*_serverTarget) : "";
}

void ServerManager::createClient() {
    // The old client goes first, so its notices cannot mix with those of the new one. After a lost
    // connection it is still held, and this is where it ends.
    _client.disposeAndReset();
    _client = make<GameServerClient>();
    listen(*_client, notice::CONNECTION, [this](const notice::Connection& result) {
        onConnectResult({result.success, result.error}, "connect_failed");
    });
    // A configuration that fails to load becomes an ordinary failed CONNECTION, with the event's
    // name as its error. Only telemetry tells it from a refused connection.
    listen(*_client, notice::CONFIG_LOAD_FAILURE, [this](const Event& event) {
        onConnectResult({false, std::string(event.name())}, "config_load_error");
    });
    listen(*_client, notice::CONNECTION_LOST, [this](const notice::ConnectionLost& loss) {
        onConnectionLost({loss.error, loss.reason});
    });
    dispatch(hook::CLIENT_CREATED);
}

void ServerManager::onConnectResult(const ConnectionResult& result, std::string_view failureReason) {
    TelemetryManager::instance().connectionResult(result.success ? "success" : "failure",
                                                  result.success ? "" : failureReason);
    dispatch(CONNECTION, result);
}

// Ends things in steps, from the attempts in flight to the connection itself. DISCONNECT comes
// last, so features that hear it find the hooks' work done. Unlike a reset, this keeps the client,
// so `isConnected` has to ask it and not just test for null.
void ServerManager::onConnectionLost(const Disconnection& loss) {
    dispatch(hook::ATTEMPTS_ENDING);
    dispatch(hook::AWAITED_STATE_LOST);
    TelemetryManager::instance().connectionLost(loss.reason.empty() ? "connection_lost" : loss.reason);
    dispatch(hook::JOURNALS_ENDING);
    dispatch(hook::CLAIMS_ENDING);
    LivenessWatch::instance().stopWatchdog();
    dispatch(hook::SESSION_ENDING);
    dispatch(hook::CONNECTION_ENDING);
    dispatch(DISCONNECT, loss);
}

}  // namespace brannoc
