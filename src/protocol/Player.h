#pragma once

// The requests and answers of the player's own data: stats and balances, cards, wild cards, skins, decks, the tank and
// the emotes. Their keys are in PlayerStats.h and PlayerCards.h, so that a new key rebuilds only the code that speaks
// it.

namespace brannoc {

// Requests
inline constexpr char REQ_PLAYER_INVENTORY[] = "req_player_inventory";
inline constexpr char REQ_USER_STATS[] = "req_user_stats";
inline constexpr char REQ_GET_USER_EMOTES[] = "req_get_user_emotes";
inline constexpr char REQ_CARTRIDGE_UPGRADE[] = "req_cartridge_upgrade";
inline constexpr char REQ_GET_USER_CARTRIDGES[] = "req_get_user_cartridges";
inline constexpr char REQ_WILD_CARTRIDGE_CONVERT[] = "req_wild_cartridge_convert";
inline constexpr char REQ_UPDATE_USER_TANK[] = "req_update_user_tank";
inline constexpr char REQ_GET_USER_DECKS[] = "req_get_user_decks";
inline constexpr char REQ_SET_USER_DECKS[] = "req_set_user_decks";
inline constexpr char REQ_SELECT_USER_DECK[] = "req_select_user_deck";
inline constexpr char REQ_CARTRIDGE_CHANGE_SKIN[] = "req_cartridge_change_skin";

// Answers
inline constexpr char CMD_PLAYER_INVENTORY[] = "cmd_player_inventory";
inline constexpr char CMD_PLAYER_INVENTORY_CHANGED[] = "cmd_player_inventory_changed";
inline constexpr char CMD_SET_USER_STATS[] = "cmd_set_user_stats";
inline constexpr char CMD_CARTRIDGE_UPGRADE[] = "cmd_cartridge_upgrade";
inline constexpr char CMD_UPDATE_USER_CARTRIDGES[] = "cmd_update_user_cartridges";
inline constexpr char CMD_WILD_CARTRIDGE_CONVERT[] = "cmd_wild_cartridge_convert";
inline constexpr char CMD_UPDATE_USER_TANK[] = "cmd_update_user_tank";
inline constexpr char CMD_UPDATE_USER_DECKS[] = "cmd_update_user_decks";
inline constexpr char CMD_UPDATE_USER_EMOTES[] = "cmd_update_user_emotes";
inline constexpr char CMD_CARTRIDGE_CHANGE_SKIN[] = "cmd_cartridge_change_skin";

}  // namespace brannoc
