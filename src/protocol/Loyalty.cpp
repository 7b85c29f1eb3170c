#include "protocol/Loyalty.h"

#include "protocol/Reading.h"

namespace brannoc {

LoyaltyPack readLoyaltyPack(const Value& pack) {
    const Value& gems = pack[LOYALTY_REWARD_GEMS];
    return {.rewardMonth = pack[LOYALTY_REWARD_MONTH].asText(),
            .rewardGems = gems.isInteger() ? std::optional(gems.asNumber()) : std::nullopt,
            .maxRewardGems = pack[LOYALTY_MAX_REWARD_GEMS].asInt(),
            .source = readWireName<LoyaltySource>(pack[LOYALTY_SOURCE_KIND]),
            .sourceMonth = pack[LOYALTY_SOURCE_MONTH].asText(),
            .historyCutoffAt = pack[LOYALTY_HISTORY_CUTOFF_AT].asInt64(),
            .claimExpiresAt = pack[LOYALTY_CLAIM_EXPIRES_AT].asInt64(),
            .hasInitialExclusions = pack[LOYALTY_HAS_INITIAL_EXCLUSIONS].asBool()};
}

void writeLoyaltyPack(const LoyaltyPack& pack, Value& document) {
    document.set(LOYALTY_REWARD_MONTH, pack.rewardMonth)
        .set(LOYALTY_REWARD_GEMS, pack.rewardGems ? Value(static_cast<std::int64_t>(*pack.rewardGems)) : Value())
        .set(LOYALTY_MAX_REWARD_GEMS, pack.maxRewardGems)
        .set(LOYALTY_SOURCE_KIND, pack.source ? Value(wireName(*pack.source)) : Value())
        .set(LOYALTY_SOURCE_MONTH, pack.sourceMonth)
        .set(LOYALTY_HISTORY_CUTOFF_AT, pack.historyCutoffAt)
        .set(LOYALTY_CLAIM_EXPIRES_AT, pack.claimExpiresAt)
        .set(LOYALTY_HAS_INITIAL_EXCLUSIONS, pack.hasInitialExclusions ? Value(true) : Value());
}

}  // namespace brannoc
