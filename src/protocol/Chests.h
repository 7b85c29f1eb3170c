#pragma once

// The kinds, catalogues and operations of chests, and the requests and answers that list, unlock and open them: each a
// record that one end writes and the other reads through the pair below, on the wire's typed objects. A chest as the
// list tells of it, and the slots, are in ChestSlots.h, and what their rewards hold in Rewards.h.

#include "protocol/RewardAmount.h"
#include "protocol/WireKeys.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

struct ChestRecord;
class TypedObject;
class Value;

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

/// An unlock, a skip of one, or a claim of what a slot holds.
struct ChestSlotRequest {
    bool operator==(const ChestSlotRequest&) const = default;

    /// -1 where the request names none.
    int slot = -1;
    /// Of a claim: without it, whichever chest is in the slot.
    std::optional<int> userChestId;
    /// Of a claim that goes through the inventory.
    std::optional<int> inventoryVersion;
};
TypedObject chestSlotRequest(const ChestSlotRequest& request);
ChestSlotRequest readChestSlotRequest(const TypedObject& params);
/// The key of an unlock's, a skip's and a claim's request that every answer to it repeats, refusals included.
WireKeys chestSlotEcho();

/// The answer to an unlock; the server's router writes both, the slot as the request named it.
struct ChestUnlockResult {
    bool operator==(const ChestUnlockResult&) const = default;

    bool success = false;
    int slot = 0;
};
ChestUnlockResult readChestUnlock(const TypedObject& answer);

/// The answer to a skip.
struct ChestSkipResult : ChestUnlockResult {
    bool operator==(const ChestSkipResult&) const = default;

    /// Empty where the server says nothing.
    std::string message;
    /// The player's gems after it.
    int gem = 0;
};
/// The gems, and the message where there is one; the success and the slot are the router's.
TypedObject chestSkipDocument(const ChestSkipResult& skip);
ChestSkipResult readChestSkip(const TypedObject& answer);

/// The answer to CMD_SET_USER_CHESTS: the player's chests, each with its catalogue.
TypedObject chestListDocument(const std::vector<ChestRecord>& chests);
/// An element that is no object reads as an empty chest in its place; a catalogue that cannot be read as none.
std::vector<ChestRecord> readChestList(const TypedObject& answer);
/// A chest of the list that came without a catalogue that can be read: the keys that it lacks, and its record in the
/// answer (none where it is no object). The chest can still be opened.
struct ChestListGap {
    std::vector<std::string> missing;
    const TypedObject* record = nullptr;
};
/// Of the chests that `readChestList` read from the answer, which must outlive them.
std::vector<ChestListGap> chestListGaps(const TypedObject& answer, const std::vector<ChestRecord>& chests);

/// A card that was paid out in coins.
struct CardConversion {
    bool operator==(const CardConversion&) const = default;

    /// Empty where the server named none.
    std::string cartridgeId;
    int cards = 0;
    int coins = 0;
};
/// Loosely, as a document's fields read.
std::vector<CardConversion> readCardConversions(const Value& conversions);
Value cardConversionsDocument(const std::vector<CardConversion>& conversions);

/// What an opened chest held.
struct ChestReward {
    bool operator==(const ChestReward&) const = default;

    std::vector<RewardAmount> reward = {};
    int slot = 0;
    /// The kind of chest.
    int id = 0;
    int userChestId = 0;
    std::vector<CardConversion> conversions = {};
};
/// Its kind, its user chest id, and the rewards and conversions as JSON texts; the slot is the request's, which the
/// router echoes after all that the server adds to the answer.
TypedObject chestRewardDocument(const ChestReward& reward);
ChestReward readChestReward(const TypedObject& answer);

}  // namespace brannoc
