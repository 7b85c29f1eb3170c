/*
 * Turns a map of amounts by reward key into a list of records, and such a list back into a map.
 */
#include "protocol/RewardAmount.h"

#include "platform/core/Value.h"

namespace brannoc {

std::vector<RewardAmount> readRewardAmounts(const Value& amounts) {
    std::vector<RewardAmount> read;
    for (const auto& [key, amount] : amounts.members())
        read.push_back({key, amount.asInt()});
    return read;
}

Value rewardAmountsDocument(const std::vector<RewardAmount>& amounts) {
    // Made an object at once, so that an empty list still gives an object.
    Value document = Value::object();
    for (const RewardAmount& amount : amounts)
        document.set(amount.key, amount.amount);
    return document;
}

}  // namespace brannoc
