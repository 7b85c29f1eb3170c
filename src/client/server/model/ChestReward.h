#pragma once

// What an opened chest held.

#include "platform/core/Value.h"

namespace brannoc {

struct ChestReward {
    /// Amounts by reward key, in the order of their reveal. The keys are "gem", "coin", "xp", "medal", card ids,
    /// "wild_<rarity>" and "boost_<id>".
    Value reward = {};
    int slot = 0;
    /// The kind of chest.
    int id = 0;
    int userChestId = 0;
    /// A list of "cartridgeId", "cardAmount" and "coinAmount", for the cards that were paid out in coins. May be
    /// absent.
    Value conversions = {};
};

}  // namespace brannoc
