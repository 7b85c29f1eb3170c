/*
 * Finds the battle room that a request should go to among the rooms the client has joined, and
 * turns the lack of one into a local rejection.
 */
#include "client/server/battle/BattleRoomTraffic.h"

#include "client/server/hub/HubDiagnostics.h"
#include "client/server/hub/ResponseRouter.h"
#include "platform/core/Text.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Rooms.h"

namespace brannoc {

std::string BattleRoomTraffic::lastRoomOrNull() {
    const std::string room = Hub::lastJoinedRoom();
    return room.empty() ? "null" : room;
}

std::string BattleRoomTraffic::resolveBestEffortBattleRoom() {
    const GameServerClient* const client = connection();
    if (!Hub::isConnected() || !client->mySelf())
        return "";
    std::vector<const Room*> rooms = client->joinedRooms();
    // The room joined last is tried first. It may be null, hence the check below, and may occur
    // twice in the list, which does no harm as the first match is returned.
    rooms.insert(rooms.begin(), client->lastJoinedRoom());
    for (const Room* const room : rooms) {
        if (room && room->name != VAL_LOBBY_ROOM_NAME && room->contains(*client->mySelf()))
            return room->name;
    }
    return "";
}

std::string BattleRoomTraffic::resolveBattleRoomForRequest(std::string_view request) const {
    // Without a connection there is only a log line; the rejection is published only when the
    // player is connected but in no battle room.
    if (!Hub::isConnected()) {
        printLine("Battle request blocked (not connected):", request);
        return "";
    }
    std::string room = resolveBestEffortBattleRoom();
    if (room.empty()) {
        printLine("Battle request blocked (no battle room):", request, "| lastRoom:", lastRoomOrNull());
        if (isBattleControlRequest(request))
            recordRequestRejection(request, wireName(RoomRefusal::Required));
        publish(REQUEST_REJECTED,
                {.request = std::string(request), .reason = std::string(wireName(RoomRefusal::Required))});
    }
    return room;
}

}  // namespace brannoc
