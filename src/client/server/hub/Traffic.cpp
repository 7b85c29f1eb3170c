/*
 * Gives features their ways of sending, which differ in what they need from the lobby. sendRequest
 * refuses when the player is known not to be in it, sendToKnownLobby needs the client to know the
 * room, sendToLobbyOrZone falls back to an empty room name, and sendToZone names no room at all.
 * Routes and missing keys are handed on to ResponseRouter and HubDiagnostics.
 */
#include "client/server/hub/Traffic.h"

#include "client/server/ServerManager.h"
#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/ResponseRouter.h"
#include "client/telemetry/TelemetryManager.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Rooms.h"
#include "protocol/Routing.h"

namespace brannoc {

void Traffic::route(std::string_view response, Route handler) {
    ResponseRouter::instance().add(response, guarded(std::move(handler)));
}

// True means that no key is missing. A mere warning also gives false, so the caller decides
// whether to go on without the key.
bool Traffic::requireKeys(std::string_view response, const TypedObject& params, const StringArray& missing,
                          Severity severity) const {
    if (!missing.empty())
        HubDiagnostics::instance().logMissingExtensionParams(response, missing, &params, severity);
    return missing.empty();
}

bool Traffic::sendRequest(std::string_view request, const std::optional<TypedObject>& params) const {
    if (const std::string_view obstacle = lobbyObstacle(); !obstacle.empty()) {
        const std::string blocked = concat("Request blocked (", obstacle, "):");
        // The last room is looked up only over a live connection, as connection() is dereferenced
        // for it.
        if (!Hub::isConnected()) {
            printLine(blocked, request, "| room:", VAL_LOBBY_ROOM_NAME);
        } else {
            const Room* const lastRoom = connection()->lastJoinedRoom();
            printLine(blocked, request, "| room:", VAL_LOBBY_ROOM_NAME,
                      "| lastRoom:", lastRoom ? lastRoom->name : "null");
        }
        return false;
    }
    connection()->sendRequest(request, params, VAL_LOBBY_ROOM_NAME);
    return true;
}

void Traffic::sendToLobbyOrZone(std::string_view request, const TypedObject& params) const {
    if (GameServerClient* const client = connection())
        client->sendRequest(request, params, client->findRoom(VAL_LOBBY_ROOM_NAME) ? VAL_LOBBY_ROOM_NAME : "");
}

bool Traffic::sendToKnownLobby(std::string_view request, const std::optional<TypedObject>& params) const {
    GameServerClient* const client = connection();
    if (!client || !client->findRoom(VAL_LOBBY_ROOM_NAME))
        return false;
    client->sendRequest(request, params, VAL_LOBBY_ROOM_NAME);
    return true;
}

bool Traffic::sendToZone(std::string_view request, const std::optional<TypedObject>& params) const {
    if (!Hub::isConnected())
        return false;
    connection()->sendRequest(request, params);
    return true;
}

// Writes a new id into params, so call it before they are sent; the router reads an id from the
// answer to end the timing. Until telemetry's protocol is ready, params stay untouched.
void Traffic::timeRequest(TypedObject& params, std::string_view operation, int timeoutMs) {
    TelemetryManager& telemetry = TelemetryManager::instance();
    if (!telemetry.protocolReady())
        return;
    const std::string id = TelemetryManager::newId();
    putRequestTiming(params, id);
    telemetry.requestStart(id, operation, timeoutMs);
}

GameServerClient* Traffic::connection() {
    return ServerManager::instance().client();
}

EventDispatcher& Traffic::clientEvents() const {
    return *connection();
}

// The checks go from the connection to the room to the membership, since each needs what the one
// before has established. Empty means that nothing stands in the way.
std::string_view Traffic::lobbyObstacle() const {
    if (!Hub::isConnected())
        return "not connected";
    const Room* const lobby = connection()->findRoom(VAL_LOBBY_ROOM_NAME);
    if (!lobby)
        return "room missing";
    const ZoneUser* const self = connection()->mySelf();
    // While the client has no user of its own, membership cannot be tested and does not block.
    return self && !lobby->contains(*self) ? "not joined in room" : "";
}

}  // namespace brannoc
