/*
 * Gives the wire names of the card, deck, skin and emote fields one definition, which the writers
 * and readers in PlayerRequests.cpp share; a changed string no longer matches a peer that still
 * uses the old one.
 */
#pragma once

// The keys of the player's cards, wild cards, skins, decks, tank and emotes, which the requests and answers of
// protocol/Player.h carry.

namespace brannoc {

// The cards of a single deck being saved, as a plain array; `KEY_USER_DECKS` holds whole deck
// records instead.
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
// Inside a deck's record this is that deck's own index; beside the list of decks it is the
// selected one.
inline constexpr char KEY_DECK_INDEX[] = "key_deck_index";
inline constexpr char KEY_EMOTE_ID[] = "key_emote_id";
inline constexpr char KEY_OWNED_EMOTES[] = "key_owned_emotes";
inline constexpr char KEY_OWNED_SKINS[] = "key_owned_skins";
inline constexpr char KEY_SELECTED_SKIN[] = "key_selected_skin";
inline constexpr char KEY_PLAYER_INVENTORY[] = "key_player_inventory";

}  // namespace brannoc
