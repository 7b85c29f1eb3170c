#pragma once

// A reward that is promised or offered: on the pass's road, in a choice, or as a daily prize.

#include "battle/config/Rarity.h"
#include "platform/core/Value.h"

namespace brannoc {

struct RewardOption;

struct RewardItem {
    enum class Type { Invalid, Coin, Gem, Boost, Wild, Chest, Choice };

    /// `Invalid` for a type that this client does not know, and for anything out of its range.
    static RewardItem read(const Value& reward);

    bool isValid() const { return type != Type::Invalid; }
    bool isCurrency() const { return type == Type::Coin || type == Type::Gem; }
    /// Its key in a reward map; empty for a chest and a choice.
    std::string key() const;

    Type type = Type::Invalid;
    int amount = 0;
    /// The boost.
    std::string itemId = {};
    battle::Rarity rarity = battle::Rarity::None;
    int chestId = 0;
    /// The grade of a daily chest, or 0.
    int rewardTier = 0;
    /// Left without an initialiser: an option is not yet complete here.
    std::vector<RewardOption> options;
};

struct RewardOption {
    std::string id;
    std::vector<RewardItem> items;
};

}  // namespace brannoc
