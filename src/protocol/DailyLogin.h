#pragma once

// What the daily login's calendar and a claim's prizes say, for both ends. The calendar is a list of days, each a list
// of prizes; a claim's prizes are those of the day that it claimed.

#include "protocol/WireNames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

class TypedObject;
class Value;

enum class DailyPrizeType { Coin, Gem, Boost, Skin, Chest, Cartridge };
template <>
struct WireNames<DailyPrizeType> {
    static constexpr auto NAMES =
        wireTable<DailyPrizeType::Cartridge>("coin", "gem", "boost", "skin", "chest", "cartridge");
};

/// The reward key of a coin or gem prize.
std::string_view prizeCurrency(DailyPrizeType type);

inline constexpr char PRIZE_TYPE[] = "type";
inline constexpr char PRIZE_AMOUNT[] = "amount";
/// A boost's.
inline constexpr char PRIZE_ITEM_ID[] = "itemId";
/// A skin's card. A claim's prize names it again as `PRIZE_CARTRIDGE_ID`.
inline constexpr char PRIZE_CARTRIDGE[] = "cartridge";
inline constexpr char PRIZE_CARTRIDGE_ID[] = "cartridgeId";
inline constexpr char PRIZE_SKIN[] = "skin";
inline constexpr char PRIZE_CHEST_ID[] = "id";
/// The cards of a card prize, each with its id and quantity.
inline constexpr char PRIZE_CARDS[] = "items";
inline constexpr char PRIZE_CARD_ID[] = "id";
inline constexpr char PRIZE_CARD_QUANTITY[] = "qty";

/// One prize: in the calendar, or as a claim has just granted it.
struct DailyPrize {
    struct Card {
        std::string id;
        int quantity = 0;

        bool operator==(const Card&) const = default;
    };

    /// Nothing for a type outside the table, and for anything but an object, which nothing shows or grants.
    std::optional<DailyPrizeType> type;
    int amount = 0;
    /// The boost.
    std::string itemId;
    /// The card of a skin.
    std::string cartridge;
    std::string skin;
    int chestId = 0;
    /// Those of a card prize.
    std::vector<Card> cards;

    bool operator==(const DailyPrize&) const = default;
};

DailyPrize readDailyPrize(const Value& prize);
/// Each of a list's elements, and nothing for anything but a list.
std::vector<DailyPrize> readDailyPrizes(const Value& prizes);

// Requests
inline constexpr char REQ_RETENTION_REWARDS[] = "req_retention_rewards";

// Answers
inline constexpr char CMD_RETENTION_REWARDS[] = "cmd_retention_rewards";

// Keys
inline constexpr char KEY_RETENTION_REWARDS[] = "key_retention_rewards";
inline constexpr char KEY_RETENTION_CLAIMS_COUNT[] = "key_retention_claims_count";
inline constexpr char KEY_RETENTION_CAN_CLAIM[] = "key_retention_can_claim";
inline constexpr char KEY_PRIZE_ARRAY[] = "key_prize_array";
inline constexpr char KEY_IS_FINISHED[] = "key_is_finished";

/// Whether a request asks where the player stands with the calendar, or claims the day's prizes, under `KEY_PURPOSE`.
enum class RetentionPurpose { Status, Claim };
template <>
struct WireNames<RetentionPurpose> {
    static constexpr auto NAMES = wireTable<RetentionPurpose::Claim>("status", "claim");
};
TypedObject retentionRequest(RetentionPurpose purpose);
/// A purpose outside the set asks for the status.
RetentionPurpose readRetentionRequest(const TypedObject& params);

/// Where the player stands with the calendar.
struct RetentionStanding {
    bool operator==(const RetentionStanding&) const = default;

    int claimCount = 0;
    bool canClaim = false;
    bool isFinished = false;
};

/// The answer to REQ_RETENTION_REWARDS.
struct RetentionRewards : RetentionStanding {
    /// What a claim has just granted.
    std::vector<DailyPrize> prizeArray;
    /// The calendar of rewards: its days, each a list of prizes. Nothing when the answer has none that can be read.
    std::optional<std::vector<std::vector<DailyPrize>>> rewards;
};
/// The prizes granted and the calendar go as the server keeps them, which may say more than a prize's record: the
/// prizes as a list of objects, the calendar as a JSON text.
TypedObject retentionRewardsDocument(const std::vector<Value>& granted, const RetentionStanding& standing,
                                     const Value& calendar);
RetentionRewards readRetentionRewards(const TypedObject& answer);

}  // namespace brannoc
