#pragma once

// A reward that is promised, on the pass's road, in a choice of it, or as a daily prize: its kind and what that kind
// needs. The rewards' own keys are in Rewards.h.

#include "protocol/CardRarity.h"
#include "protocol/WireNames.h"
#include "protocol/WireWord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoc {

class Value;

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

struct PromisedReward;

/// An option of a choice.
struct PromisedOption {
    /// Nothing where it is no text.
    std::optional<std::string> id;
    /// Nothing where they are no list.
    std::optional<std::vector<PromisedReward>> items;
};

/// A promised reward as it is written, read loosely: a field that is not of the type that its kind writes reads as
/// nothing, so that the one who takes it in can hold the reward to its ranges.
struct PromisedReward {
    /// A kind that this build does not know is kept as it came.
    WireWord<RewardKind> kind;
    /// Each number only where it is a whole number.
    std::optional<std::int64_t> amount;
    std::string itemId;
    /// `None` for a rarity that this build does not know.
    battle::Rarity rarity = battle::Rarity::None;
    std::optional<std::int64_t> chestId;
    /// The reward names a grade, whatever it holds.
    bool graded = false;
    std::optional<std::int64_t> grade;
    /// Of a choice: nothing where they are no list. The items of an option have none of their own.
    std::optional<std::vector<PromisedOption>> options;
};
PromisedReward readPromisedReward(const Value& reward);

}  // namespace brannoc
