#pragma once

// The slots, kinds, boosts and operations of chests.

#include "protocol/WireNames.h"

#include <array>

namespace brannoc {

/// What a chest is waiting for. `Unknown` has no name: a state outside the table reads as it.
enum class ChestState { Unknown, Received, Unlocking, Ready, Opened };
template <>
struct WireNames<ChestState> {
    static constexpr auto NAMES = wireTable<ChestState::Opened>("", "Received", "Unlocking", "Ready", "Opened");
};

constexpr ChestState readChestState(std::string_view name) {
    return fromWireName<ChestState>(name).value_or(ChestState::Unknown);
}

/// Slots 0 to 3 stand in the lobby and hold one chest each, which must be unlocked. The others hold rewards.
inline constexpr int LOBBY_CHEST_SLOTS = 4;
inline constexpr int CHEST_SLOT_LEVEL_UP = 4;
inline constexpr int CHEST_SLOT_MEDAL_PATH = 5;
inline constexpr int CHEST_SLOT_SHOP = 6;
inline constexpr int CHEST_SLOT_LEADERBOARD = 7;
inline constexpr int CHEST_SLOT_MISSIONS = 8;
inline constexpr int CHEST_SLOT_DAILY_LOGIN = 9;
inline constexpr int CHEST_SLOT_INBOX = 10;
inline constexpr int CHEST_SLOT_MAP = 11;

constexpr bool isLobbyChestSlot(int slot) {
    return slot >= 0 && slot < LOBBY_CHEST_SLOTS;
}

/// No boost works on it.
inline constexpr int CHEST_ID_TRAINING = 1;
inline constexpr int CHEST_ID_LEVEL_UP = 100;
/// The only kind that comes in grades.
inline constexpr int CHEST_ID_DAILY = 101;
inline constexpr int MAX_CHEST_GRADE = 6;

/// A lucky packet holds just one of the rewards in its catalogue.
constexpr bool isLuckyPacketId(int chestId) {
    return chestId >= 400 && chestId <= 403;
}
inline constexpr char CHEST_TYPE_CHEST[] = "chest";
inline constexpr char CHEST_TYPE_LUCKY_PACKET[] = "lucky_packet";

// A chest's catalogue, by reward key: what each reward's chance is, and how many it gives.
inline constexpr char CATALOG_CHEST_TYPE[] = "chestType";
inline constexpr char CATALOG_CHANCES[] = "chances";
inline constexpr char CATALOG_AMOUNTS[] = "amounts";
inline constexpr char CATALOG_TOLERANCES[] = "tolerances";
/// Where the amount is a range rather than one number.
inline constexpr char CATALOG_RANGES[] = "ranges";
inline constexpr char CATALOG_RANGE_MIN[] = "min";
inline constexpr char CATALOG_RANGE_MAX[] = "max";

// The reward keys of the balances. The others are card ids, and the wild cards and boosts with their prefixes.
inline constexpr char REWARD_GEM[] = "gem";
inline constexpr char REWARD_COIN[] = "coin";
inline constexpr char REWARD_XP[] = "xp";
inline constexpr char REWARD_MEDAL[] = "medal";

// A chest reward's cards that were paid out in coins, under `KEY_CHEST_CONVERSIONS`: a list of these
inline constexpr char CARD_CONVERSION_ID[] = "cartridgeId";
inline constexpr char CARD_CONVERSION_CARDS[] = "cardAmount";
inline constexpr char CARD_CONVERSION_COINS[] = "coinAmount";

// Each is also the action that uses it. As a reward it has the prefix.
inline constexpr char BOOST_EXTRA_CREW[] = "extra_crew";
inline constexpr char BOOST_NIGHT_SHIFT[] = "night_shift";
inline constexpr char BOOST_MASTER_KEY[] = "master_key";
inline constexpr std::array BOOST_IDS{+BOOST_EXTRA_CREW, +BOOST_NIGHT_SHIFT, +BOOST_MASTER_KEY};
inline constexpr char BOOST_REWARD_PREFIX[] = "boost_";
inline constexpr char WILD_REWARD_PREFIX[] = "wild_";

/// What a reward that is promised holds: on the pass's road, in a choice of it, or as a daily prize.
enum class RewardKind { Coin, Gem, Boost, Wild, Chest, Choice };
template <>
struct WireNames<RewardKind> {
    static constexpr auto NAMES = wireTable<RewardKind::Choice>("coin", "gem", "boost", "wild", "chest", "choice");
};
// A promised reward: its kind, and what that kind needs
inline constexpr char REWARD_ITEM_TYPE[] = "type";
/// Of a currency, a boost and a wild card.
inline constexpr char REWARD_ITEM_AMOUNT[] = "amount";
/// The boost, one of `BOOST_IDS`.
inline constexpr char REWARD_ITEM_ID[] = "itemId";
/// The wild card's rarity.
inline constexpr char REWARD_ITEM_RARITY[] = "rarity";
inline constexpr char REWARD_ITEM_CHEST_ID[] = "chestId";
/// The grade of a daily chest, if it has one.
inline constexpr char REWARD_ITEM_GRADE[] = "rewardTier";
/// Of a choice: its options, each an id and the rewards that it gives.
inline constexpr char REWARD_ITEM_OPTIONS[] = "options";
inline constexpr char REWARD_OPTION_ID[] = "id";
inline constexpr char REWARD_OPTION_ITEMS[] = "items";

inline constexpr int INVENTORY_VERSION = 1;
inline constexpr char INVENTORY_ACTION_STATE[] = "state";
inline constexpr char INVENTORY_ACTION_START[] = "start";
inline constexpr char INVENTORY_ACTION_GEM_SKIP[] = "gem_skip";
inline constexpr char INVENTORY_ACTION_END_NIGHT_SHIFT[] = "end_night_shift";

inline constexpr char UNLOCK_LANE_NORMAL[] = "normal";
inline constexpr char UNLOCK_LANE_CREW[] = "crew";

// Requests
inline constexpr char REQ_USER_CHESTS[] = "req_user_chests";
inline constexpr char REQ_CHEST_UNLOCK[] = "req_chest_unlock";
inline constexpr char REQ_CHEST_REWARD[] = "req_chest_reward";
inline constexpr char REQ_CHEST_SKIP_UNLOCK[] = "req_chest_skip_unlock";

// Answers
inline constexpr char CMD_SET_USER_CHESTS[] = "cmd_set_user_chests";
inline constexpr char CMD_CHEST_START_UNLOCK[] = "cmd_chest_start_unlock";
inline constexpr char CMD_CHEST_REWARD[] = "cmd_chest_reward";
inline constexpr char CMD_CHEST_SKIP_UNLOCK[] = "cmd_chest_skip_unlock";

// Keys
inline constexpr char KEY_USER_CHESTS[] = "key_user_chests";
inline constexpr char KEY_CHEST_SLOT[] = "key_chest_slot";
inline constexpr char KEY_CHEST_ID[] = "key_chest_id";
inline constexpr char KEY_CHEST_STATE[] = "key_chest_state";
inline constexpr char KEY_CHEST_REWARD[] = "key_chest_reward";
inline constexpr char KEY_CHEST_CONVERSIONS[] = "key_chest_conversions";
inline constexpr char KEY_CHEST_CATALOG[] = "key_chest_catalog";
inline constexpr char KEY_CHEST_CATALOG_CHANCES[] = "key_chest_catalog_chances";
inline constexpr char KEY_CHEST_CATALOG_AMOUNTS[] = "key_chest_catalog_amounts";
inline constexpr char KEY_CHEST_CATALOG_TOLERANCES[] = "key_chest_catalog_tolerances";
inline constexpr char KEY_CHEST_CATALOG_DETAILS[] = "key_chest_catalog_details";
inline constexpr char KEY_REM_TIME[] = "key_rem_time";

// Message ids
inline constexpr char VAL_MSG_1101[] = "already_unlocking_chest";

}  // namespace brannoc
