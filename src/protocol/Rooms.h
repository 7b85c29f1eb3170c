#pragma once

// The rooms: the lobby and the battles, their variables and the players that the lobby counts.

#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

class TypedObject;

// Rooms: every room but this one is a battle
inline constexpr char VAL_LOBBY_ROOM_NAME[] = "Lobby";
inline constexpr char KEY_ROOM_NAME[] = "key_room_name";

/// Why the server refused a request for its room: the request goes only inside a room, or the room that it names is
/// gone, or cannot be joined. A refusal for any other reason is none of these.
enum class RoomRefusal { Required, NotFound, JoinFailed };
template <>
struct WireNames<RoomRefusal> {
    static constexpr auto NAMES =
        wireTable<RoomRefusal::JoinFailed>("room_required", "room_not_found", "room_join_failed");
};

// Variables
inline constexpr char USER_VAR_READY_FOR_MATCH_MAKING[] = "uv_ready_match_making";
inline constexpr char USER_VAR_TANK_BASE[] = "uv_tank_base";
inline constexpr char USER_VAR_TANK_CANNON[] = "uv_tank_cannon";
inline constexpr char USER_VAR_TANK_HERO[] = "uv_tank_hero";
inline constexpr char ROOM_VAR_ARENA[] = "rv_arena";

/// Whether the player may be matched, which the client sets false as it gives up a search; nothing where the variables
/// do not say, and false where they say it otherwise than as a flag.
TypedObject matchmakingReadinessVariables(bool ready);
std::optional<bool> readMatchmakingReadiness(const TypedObject& variables);

/// A battle room's arena; -1 where the room's variables do not say.
TypedObject battleRoomVariables(int arena);
int readBattleRoomArena(const TypedObject& variables);

/// The tank that a player's own variables show, which the server sets as the player changes it.
struct TankVariables {
    bool operator==(const TankVariables&) const = default;

    std::string base;
    std::string cannon;
    std::string hero;
};
TypedObject tankVariables(const TankVariables& tank);
/// Nothing unless each part is there as a text that is not empty.
std::optional<TankVariables> readTankVariables(const TypedObject& variables);
/// The variables that hold it, by which a change to them is told.
inline constexpr std::string_view TANK_VARIABLES[] = {USER_VAR_TANK_BASE, USER_VAR_TANK_CANNON, USER_VAR_TANK_HERO};

// The players in the lobby
inline constexpr char CMD_LOBBY_UPDATE_USER_COUNT[] = "cmd_lobby_users_update";
inline constexpr char KEY_USER_COUNT[] = "key_user_count";
TypedObject lobbyUserCountFields(int count);
int readLobbyUserCount(const TypedObject& update);

}  // namespace brannoc
