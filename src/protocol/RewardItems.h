#pragma once

// A reward that is promised, on the pass's road, in a choice of it, or as a daily prize: its kind and what that kind
// needs. The rewards' own keys are in Rewards.h.

#include "protocol/WireNames.h"

namespace brannoc {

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

}  // namespace brannoc
