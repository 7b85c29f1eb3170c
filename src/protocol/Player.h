#pragma once

// The player's own data: stats and balances, cards, wild cards, skins, decks, the tank and the emotes.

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

// Player stats, balances, daily missions, name-change quota and surrender block
inline constexpr char KEY_TOTAL_BATTLES[] = "key_total_battles";
inline constexpr char KEY_GEM[] = "key_gem";
inline constexpr char KEY_COIN[] = "key_coin";
inline constexpr char KEY_XP[] = "key_xp";
inline constexpr char KEY_MEDAL[] = "key_medal";
inline constexpr char KEY_MEDAL_ATH[] = "key_medal_ath";
inline constexpr char KEY_SOLO_BOT_ONLY_MATCHMAKING[] = "key_solo_bot_only_matchmaking";
inline constexpr char KEY_ARENA[] = "key_arena";
inline constexpr char KEY_BATTLE_BLOCKED_UNTIL[] = "key_battle_blocked_until";
inline constexpr char KEY_CONSECUTIVE_SURRENDERS[] = "key_consecutive_surrenders";
inline constexpr char KEY_SURRENDER_LIMIT[] = "key_surrender_limit";
inline constexpr char KEY_SURRENDER_BLOCK_MINUTES[] = "key_surrender_block_minutes";
inline constexpr char KEY_SURRENDER_PENALTY_APPLIED[] = "key_surrender_penalty_applied";

// Cards, wild cards, skins, decks, tank and emotes
inline constexpr char KEY_DECK[] = "key_deck";
inline constexpr char KEY_TANK[] = "key_tank";
inline constexpr char KEY_CARTRIDGE_ID[] = "key_cartridge_id";
inline constexpr char KEY_RARITY[] = "key_rarity";
inline constexpr char KEY_USER_CARTRIDGES[] = "key_user_cartridges";
inline constexpr char KEY_WILD_CARTRIDGES[] = "key_wild_cartridges";
inline constexpr char KEY_WILD_CARTRIDGES_REVISION[] = "key_wild_cartridges_revision";
inline constexpr char KEY_WILD_CARTRIDGES_CONVERSION_ENABLED[] = "key_wild_cartridges_conversion_enabled";
inline constexpr char KEY_WILD_CARTRIDGES_UNLOCK_LEVEL[] = "key_wild_cartridges_unlock_level";
inline constexpr char KEY_LEVEL[] = "key_level";
inline constexpr char KEY_CARDS[] = "key_cards";
inline constexpr char KEY_USER_DECKS[] = "key_user_decks";
inline constexpr char KEY_DECK_INDEX[] = "key_deck_index";
inline constexpr char KEY_EMOTE_ID[] = "key_emote_id";
inline constexpr char KEY_OWNED_EMOTES[] = "key_owned_emotes";
inline constexpr char KEY_OWNED_SKINS[] = "key_owned_skins";
inline constexpr char KEY_SELECTED_SKIN[] = "key_selected_skin";
inline constexpr char KEY_PLAYER_INVENTORY[] = "key_player_inventory";

/// Why a request about a card is refused, of an upgrade, a skin and a wild-card conversion alike: the player holds
/// none.
inline constexpr char CARD_REFUSED_NOT_OWNED[] = "card_not_owned";

}  // namespace brannoc
