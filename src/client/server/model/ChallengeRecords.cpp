/*
 * Turns a chest claim's data into a receipt, or into nothing if a needed part is missing.
 */
#include "client/server/model/ChallengeRecords.h"

#include "client/server/model/FeatureAnswer.h"
#include "protocol/Challenge.h"
#include "protocol/RewardAmount.h"
#include "protocol/Rewards.h"

namespace brannoc {

std::optional<ChallengeClaimReceipt> ChallengeClaimReceipt::read(const Value& data) {
    const std::optional<ChallengeBalances> balances = readChallengeBalances(data[CHALLENGE_BALANCES]);
    // Balances that cannot be read refuse the receipt too, as does a chest id of 0 or below. The
    // reward's presence is tested on the raw value, before its amounts are read.
    if (!data[CHALLENGE_CLAIM_REWARD].hasValue() || data[CHALLENGE_CLAIM_CHEST_ID].asInt() <= 0 || !balances)
        return {};
    return ChallengeClaimReceipt{.rewardId = data[CHALLENGE_CLAIM_REWARD_ID].asInt64(),
                                 .chestId = data[CHALLENGE_CLAIM_CHEST_ID].asInt(),
                                 .reward = readRewardAmounts(data[CHALLENGE_CLAIM_REWARD]),
                                 .balances = *balances,
                                 .document = data};
}

}  // namespace brannoc
