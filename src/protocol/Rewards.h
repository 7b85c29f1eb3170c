#pragma once

// What a reward holds, as chests, the pass, the daily prizes, the challenges and the shop name it: the balances, the
// boosts and the wild cards. A promised reward's kind and what that kind needs are in RewardItems.h, and what a claim
// gave of each is a record of RewardAmount.h.

#include "protocol/WireNames.h"

#include <array>

namespace brannoc {

/// Why the server gives or grants no reward: its key, its chest or a chest's cards are none that the game knows, the
/// chest's slot is taken, or the player has not reached the gift or has claimed it already. A player sees the last two,
/// whose names are also the keys of their texts; the others are faults of the game's data.
enum class RewardRefusal { Unknown, UnknownChest, ChestSlotTaken, NotReached, AlreadyClaimed };
template <>
struct WireNames<RewardRefusal> {
    static constexpr auto NAMES = wireTable<RewardRefusal::AlreadyClaimed>(
        "unknown_reward", "unknown_chest", "chest_slot_taken", "gift_not_reached", "reward_already_claimed");
};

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
/// A boost, as the game tells them apart. Its id stays the item's own in the inventory's list, which holds the wild
/// cards as well, and the game reads the boost from it where it compares.
enum class ChestBoost { ExtraCrew, NightShift, MasterKey };
template <>
struct WireNames<ChestBoost> {
    static constexpr auto NAMES =
        wireTable<ChestBoost::MasterKey>(BOOST_EXTRA_CREW, BOOST_NIGHT_SHIFT, BOOST_MASTER_KEY);
};
inline constexpr char BOOST_REWARD_PREFIX[] = "boost_";
inline constexpr char WILD_REWARD_PREFIX[] = "wild_";

}  // namespace brannoc
