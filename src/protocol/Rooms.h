#pragma once

// The rooms: the lobby and the battles, their variables and the players that the lobby counts.

namespace brannoc {

// Rooms: every room but this one is a battle
inline constexpr char VAL_LOBBY_ROOM_NAME[] = "Lobby";
inline constexpr char KEY_ROOM_NAME[] = "key_room_name";

// Reasons of a refused request
inline constexpr char VAL_REASON_ROOM_REQUIRED[] = "room_required";
inline constexpr char VAL_REASON_ROOM_NOT_FOUND[] = "room_not_found";
inline constexpr char VAL_REASON_ROOM_JOIN_FAILED[] = "room_join_failed";

// Variables
inline constexpr char USER_VAR_READY_FOR_MATCH_MAKING[] = "uv_ready_match_making";
inline constexpr char USER_VAR_TANK_BASE[] = "uv_tank_base";
inline constexpr char USER_VAR_TANK_CANNON[] = "uv_tank_cannon";
inline constexpr char USER_VAR_TANK_HERO[] = "uv_tank_hero";
inline constexpr char ROOM_VAR_ARENA[] = "rv_arena";

// The players in the lobby
inline constexpr char CMD_LOBBY_UPDATE_USER_COUNT[] = "cmd_lobby_users_update";
inline constexpr char KEY_USER_COUNT[] = "key_user_count";

}  // namespace brannoc
