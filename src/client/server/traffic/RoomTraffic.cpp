#include "client/server/traffic/RoomTraffic.h"

#include "client/server/hub/HubDiagnostics.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/util/LocalStore.h"
#include "platform/core/Runtime.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Rooms.h"

namespace brannoc {

RoomTraffic& RoomTraffic::instance() {
    return service<RoomTraffic>();
}

RoomTraffic::RoomTraffic() {
    listenToClient(notice::ROOM_JOIN, &RoomTraffic::onRoomJoin);
    listenToClient(notice::ROOM_JOIN_ERROR, &RoomTraffic::onRoomJoinError);
    listenToClient(notice::ROOM_ADD, [this](const Room& room) { publish(ROOM_CREATE, room.name); });
    route(CMD_LOBBY_UPDATE_USER_COUNT,
          [this](const TypedObject& params) { publish(UPDATE_LOBBY_USER_COUNT, readLobbyUserCount(params)); });
}

void RoomTraffic::joinRoom(const std::string& roomName) {
    HubDiagnostics::instance().noteJoinAttempt(roomName);
    // A battle keeps the player in the lobby as well, so that the result can still ask it for the stats. Coming back
    // must leave the battle's room all the same: the matchmaking and the way into the lobby take the room joined last
    // for where the player is, and a battle that goes on after the player surrendered, or could not be shown, keeps
    // its room.
    if (lastJoinedRoom() == roomName) {
        publish(ROOM_JOIN, {.success = true, .roomName = roomName});
    } else if (connection()) {
        connection()->joinRoom(roomName);
    }
}

std::string RoomTraffic::lastJoinedRoom() const {
    return Hub::lastJoinedRoom();
}

int RoomTraffic::getBattleArena() const {
    return lastRoom() ? readBattleRoomArena(lastRoom()->variables) : -1;
}

const Room* RoomTraffic::lastRoom() const {
    return connection() ? connection()->lastJoinedRoom() : nullptr;
}

void RoomTraffic::onRoomJoin(const Room& room) {
    HubDiagnostics::instance().noteJoinResult("success:" + room.name);
    LocalStore::saveValue(StoreKey::LastJoinedRoom, room.name);
    if (room.name != VAL_LOBBY_ROOM_NAME) {
        // Joining the lobby leaves this alone: only the end of the battle clears it. It is written at once, for a
        // client that dies before the battle begins must still find its way back.
        LocalStore::saveValue(StoreKey::LastBattleRoom, room.name);
        LocalStore::flushNow();
        TelemetryManager::instance().battleStage("room_join");
    }
    publish(ROOM_JOIN, {.success = true, .roomName = room.name});
    publish(hook::AFTER_ROOM_JOIN, room.name);
}

void RoomTraffic::onRoomJoinError(const notice::Failure& failure) {
    TelemetryManager::instance().battleStage("room_join", "failure", wireName(RoomRefusal::JoinFailed));
    HubDiagnostics::instance().noteJoinResult("error:" + failure.message);
    publish(ROOM_JOIN, {.error = failure.message});
}

}  // namespace brannoc
