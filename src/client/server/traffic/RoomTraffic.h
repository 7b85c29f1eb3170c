#pragma once

// Joining rooms. The client only ever asks for the lobby; the server puts it into battle rooms.

#include "client/server/hub/RoomJoin.h"
#include "client/server/hub/Traffic.h"

namespace brannoc {

struct Room;
namespace notice {
struct Failure;
}

/// With the name of a room that was added to the zone.
inline constexpr EventType<std::string> ROOM_CREATE{"ROOM_CREATE"};

/// With the number of players in the lobby.
inline constexpr EventType<int> UPDATE_LOBBY_USER_COUNT{"UPDATE_LOBBY_USER_COUNT"};

class RoomTraffic final : public Traffic {
public:
    static RoomTraffic& instance();
    RoomTraffic();

    /// Leaves the room joined last. If that is the room asked for, ROOM_JOIN is raised within this call.
    void joinRoom(const std::string& roomName);

    /// "" when there is none.
    std::string lastJoinedRoom() const;
    /// The arena of the room joined last; -1 when that is no battle.
    int getBattleArena() const;

private:
    const Room* lastRoom() const;
    void onRoomJoin(const Room& room);
    void onRoomJoinError(const notice::Failure& failure);
};

}  // namespace brannoc
