#pragma once

// What a claim or an opened chest gave, by reward key (those of Rewards.h): apart from the rewards' other words, since
// most of those who read an amount name nothing else of a reward.

#include <string>
#include <vector>

namespace brannoc {

class Value;

/// What a claim or an opened chest gave of one reward key.
struct RewardAmount {
    bool operator==(const RewardAmount&) const = default;

    std::string key;
    int amount = 0;
};
/// In order, from a map of amounts by reward key.
std::vector<RewardAmount> readRewardAmounts(const Value& amounts);
Value rewardAmountsDocument(const std::vector<RewardAmount>& amounts);

}  // namespace brannoc
