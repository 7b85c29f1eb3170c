#pragma once

// The kinds, catalogues and operations of chests. Their slots and states are in ChestSlots.h, and what their rewards
// hold in Rewards.h.

#include "protocol/ChestSlots.h"

namespace brannoc {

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

// A chest reward's cards that were paid out in coins, under `KEY_CHEST_CONVERSIONS`: a list of these
inline constexpr char CARD_CONVERSION_ID[] = "cartridgeId";
inline constexpr char CARD_CONVERSION_CARDS[] = "cardAmount";
inline constexpr char CARD_CONVERSION_COINS[] = "coinAmount";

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

// Message ids
inline constexpr char VAL_MSG_1101[] = "already_unlocking_chest";

}  // namespace brannoc
