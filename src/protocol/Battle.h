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

}  // namespace brannoc
