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

}  // namespace brannoc
