#pragma once

// Finding a battle: the search, parties and invitations, the rooms and their variables.

namespace brannoc {

// Requests
inline constexpr char REQ_NEW_BATTLE[] = "req_new_battle";
inline constexpr char REQ_START_BATTLE[] = "req_start_battle";
inline constexpr char REQ_BATTLE_RECONNECT[] = "req_battle_reconnect";
inline constexpr char REQ_TUTORIAL_BATTLE[] = "req_tutorial_battle";
inline constexpr char REQ_GAME_MODES[] = "req_game_modes";
inline constexpr char REQ_MATCHMAKING_STATE[] = "req_matchmaking_state";
inline constexpr char REQ_MATCHMAKING_CANCEL[] = "req_matchmaking_cancel";

// Answers
inline constexpr char CMD_LOBBY_UPDATE_USER_COUNT[] = "cmd_lobby_users_update";
inline constexpr char CMD_START_BATTLE[] = "cmd_start_battle";
inline constexpr char CMD_BATTLE_START_COUNTDOWN[] = "cmd_battle_start_countdown";
inline constexpr char CMD_UPDATE_READY_USER_COUNT[] = "cmd_match_users_update";
inline constexpr char CMD_RESET_BATTLE[] = "cmd_reset_battle";
inline constexpr char CMD_UPDATE_GAME_MODES[] = "cmd_update_game_modes";
inline constexpr char CMD_MATCHMAKING_FAILED[] = "cmd_matchmaking_failed";
inline constexpr char CMD_MATCHMAKING_STATE[] = "cmd_matchmaking_state";
inline constexpr char CMD_UPDATE_SESSION_USER_IDS[] = "cmd_update_session_user_ids";

}  // namespace brannoc
