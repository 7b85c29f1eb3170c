#pragma once

// The fixed values of the protocol, and the names of its user and room variables.
namespace brannoc {
inline namespace Literature {

// Variables
inline constexpr char USER_VAR_READY_FOR_MATCH_MAKING[] = "uv_ready_match_making";
inline constexpr char USER_VAR_TANK_BASE[] = "uv_tank_base";
inline constexpr char USER_VAR_TANK_CANNON[] = "uv_tank_cannon";
inline constexpr char USER_VAR_TANK_HERO[] = "uv_tank_hero";
inline constexpr char ROOM_VAR_ARENA[] = "rv_arena";

// Rooms: every room but this one is a battle
inline constexpr char VAL_LOBBY_ROOM_NAME[] = "Lobby";

// Game modes
inline constexpr char VAL_GAME_MODE_1V1[] = "1v1";
inline constexpr char VAL_GAME_MODE_2V2[] = "2v2";
inline constexpr char VAL_GAME_MODE_3V3[] = "3v3";
inline constexpr char VAL_GAME_MODE_BR3[] = "br3";
inline constexpr char VAL_GAME_MODE_BR5[] = "br5";
inline constexpr char VAL_GAME_MODE_1V3[] = "1v3";
inline constexpr char VAL_GAME_MODE_KESH_MAP_CLAN_WAR[] = "kesh_map_clan_war";
inline constexpr char VAL_GAME_MODE_CHALLENGE[] = "challenge";

// Battle states
inline constexpr char BATTLE_STATE_PREFIX[] = "val_battle_state_";
inline constexpr char VAL_BATTLE_STATE_MOVING[] = "val_battle_state_moving";
inline constexpr char VAL_BATTLE_STATE_AIMING[] = "val_battle_state_aiming";
inline constexpr char VAL_BATTLE_STATE_SHOOTING[] = "val_battle_state_shooting";
inline constexpr char VAL_BATTLE_STATE_SCORING[] = "val_battle_state_scoring";
inline constexpr char VAL_BATTLE_STATE_FINISHED[] = "val_battle_state_finished";

// Chest states

// Message ids
inline constexpr char VAL_MSG_1001[] = "not_enough_gems";
inline constexpr char VAL_MSG_1101[] = "already_unlocking_chest";

// E-mail purposes
inline constexpr char VAL_PURPOSE_BIND[] = "bind";
inline constexpr char VAL_PURPOSE_RECOVER[] = "recover";

// Reasons of a refused request
inline constexpr char VAL_REASON_ROOM_REQUIRED[] = "room_required";
inline constexpr char VAL_REASON_ROOM_NOT_FOUND[] = "room_not_found";
inline constexpr char VAL_REASON_ROOM_JOIN_FAILED[] = "room_join_failed";
inline constexpr char VAL_REASON_BATTLE_REPLAY_FORBIDDEN[] = "battle_replay_forbidden";
inline constexpr char VAL_REASON_BATTLE_REPLAY_NOT_FOUND[] = "battle_replay_not_found";

// Login-alert button actions
inline constexpr char VAL_LOGIN_ALERT_PASS[] = "login_alert_pass";
inline constexpr char VAL_LOGIN_ALERT_OPEN_URL[] = "login_alert_open_url";
inline constexpr char VAL_LOGIN_ALERT_CLOSE_APP[] = "login_alert_close_app";

// Invitations of any other type are to a friendly battle
inline constexpr char VAL_INVITE_TYPE_RANKED_TEAMPLAY[] = "ranked_teamplay";

// What both ends of this build speak
inline constexpr int MATCHMAKING_PROTOCOL = 2;
inline constexpr int TELEMETRY_SCHEMA = 2;
inline constexpr int SUPPORT_SCHEMA = 1;

// Why a zone login is refused
inline constexpr int LOGIN_ERROR_UNKNOWN_ZONE = 1;
inline constexpr int LOGIN_ERROR_ALREADY_LOGGED_IN = 6;
inline constexpr int LOGIN_ERROR_SERVER_FULL = 7;

}  // namespace Literature
}  // namespace brannoc
