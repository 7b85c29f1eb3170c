#pragma once

// Whether the server put the player into a room: the rooms' own traffic tells of each join, and the battle entry of a
// match that could not be made, which leaves the player where it was.

#include "platform/core/Event.h"

#include <string>

namespace brannoc {

struct RoomJoin {
    bool success = false;
    std::string roomName;
    std::string error;
};
inline constexpr EventType<RoomJoin> ROOM_JOIN{"ROOM_JOIN"};

}  // namespace brannoc
