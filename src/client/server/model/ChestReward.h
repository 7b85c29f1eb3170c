#pragma once

// What an opened chest held.

#include <string>
#include <vector>

namespace brannoc {

class Value;

/// The keys are "gem", "coin", "xp", "medal", card ids, "wild_<rarity>" and "boost_<id>".
struct RewardAmount {
    std::string key;
    int amount = 0;
};
/// In the order of their reveal, from a map of amounts by reward key.
std::vector<RewardAmount> readRewardAmounts(const Value& rewards);

/// A card that was paid out in coins.
struct CardConversion {
    /// Empty where the server named none.
    std::string cartridgeId;
    int cards = 0;
    int coins = 0;
};
std::vector<CardConversion> readCardConversions(const Value& conversions);

struct ChestReward {
    std::vector<RewardAmount> reward = {};
    int slot = 0;
    /// The kind of chest.
    int id = 0;
    int userChestId = 0;
    std::vector<CardConversion> conversions = {};
};

}  // namespace brannoc
