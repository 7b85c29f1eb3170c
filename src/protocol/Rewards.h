#pragma once

// What a reward holds, as chests, the pass, the daily prizes, the challenges and the shop name it: the balances, the
// boosts and the wild cards, and a promised reward's kind and what that kind needs. What a claim gave of each is a
// record of RewardAmount.h.

#include "protocol/WireNames.h"

#include <array>

namespace brannoc {

// The reward keys of the balances. The others are card ids, and the wild cards and boosts with their prefixes.
inline constexpr char REWARD_GEM[] = "gem";
inline constexpr char REWARD_COIN[] = "coin";
inline constexpr char REWARD_XP[] = "xp";
inline constexpr char REWARD_MEDAL[] = "medal";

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

}  // namespace brannoc
