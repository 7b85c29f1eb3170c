#pragma once

// A battle on the wire: its set-up, the states of its turns, the players' controls and movements, and its result.

namespace brannoc {

// Requests
inline constexpr char REQ_BATTLE_CONTROL[] = "req_battle_control";
inline constexpr char REQ_BATTLE_MOVEMENT_SAMPLE[] = "req_battle_movement_sample";
inline constexpr char REQ_BATTLE_WEAPON_SELECT[] = "req_battle_weapon_select";
inline constexpr char REQ_BATTLE_EMOTE[] = "req_battle_emote";
inline constexpr char REQ_BATTLE_STATE_ON_EXPLOSION_FINISH[] = "req_battle_state_on_explosion_finish";
inline constexpr char REQ_BATTLE_SURRENDER[] = "req_battle_surrender";

// Answers
inline constexpr char CMD_BATTLE_CHANGE_STATE[] = "cmd_battle_change_state";
inline constexpr char CMD_BATTLE_STATE_REFRESH[] = "cmd_battle_state_refresh";
inline constexpr char CMD_BATTLE_CONTROL_SYNC[] = "cmd_battle_control_sync";
inline constexpr char CMD_BATTLE_MOVEMENT_ACK[] = "cmd_battle_movement_ack";
inline constexpr char CMD_BATTLE_POSITIONS_DELTA[] = "cmd_battle_positions_delta";
inline constexpr char CMD_BATTLE_FUEL_SYNC[] = "cmd_battle_fuel_sync";
inline constexpr char CMD_BATTLE_WEAPON_SELECTED[] = "cmd_battle_weapon_selected";
inline constexpr char CMD_BATTLE_TEAMMATE_WEAPON_CHANGE[] = "cmd_battle_teammate_weapon_change";
inline constexpr char CMD_BATTLE_EMOTE[] = "cmd_battle_emote";
inline constexpr char CMD_BATTLE_SURRENDER[] = "cmd_battle_surrender";

}  // namespace brannoc
