#pragma once

// What an opened chest held.

#include "protocol/RewardAmount.h"

namespace brannoc {

class Value;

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
