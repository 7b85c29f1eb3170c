/*
 * Converts the loyalty pack to and from a document, and the loyalty request to and from typed
 * fields. Each writer has a reader that uses the same keys, and what a record lacks is marked by
 * an empty optional, an empty text or a negative count.
 */
#include "protocol/Loyalty.h"

#include "protocol/ActionKeys.h"
#include "protocol/Reading.h"

#include <array>

namespace brannoc {

// A gem count of 12 is kept, but 12.5 or a text leaves the optional empty, so a malformed count
// cannot pass for a real one.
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

// An absent gem count, an absent source and a false exclusion flag are passed as an empty Value,
// not as 0, a word or false. The gem count is cast to a 64-bit integer, because the reader accepts
// whole numbers alone.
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

TypedObject loyaltyRequestFields(const LoyaltyRequest& request) {
    TypedObject fields{{KEY_ACTION, wireName(request.action)}, {KEY_LOYALTY_REQUEST_ID, request.clientRequestId}};
    if (!request.rewardMonth.empty())
        fields.put(KEY_LOYALTY_MONTH, request.rewardMonth);
    // Zero is a count that the player can have been shown, so it is sent; -1 is what
    // readLoyaltyRequest puts back for a missing key.
    if (request.expectedRewardGems >= 0)
        fields.put(KEY_LOYALTY_EXPECTED_GEMS, request.expectedRewardGems);
    return fields;
}

LoyaltyRequest readLoyaltyRequest(const TypedObject& fields) {
    // The fallback is the harmless action: an unknown word never turns into a claim.
    return {.action = fromWireName<LoyaltyAction>(fields.getString(KEY_ACTION)).value_or(LoyaltyAction::Get),
            .clientRequestId = fields.getString(KEY_LOYALTY_REQUEST_ID),
            .rewardMonth = fields.getString(KEY_LOYALTY_MONTH),
            .expectedRewardGems = fields.getInt(KEY_LOYALTY_EXPECTED_GEMS, -1)};
}

WireKeys loyaltyRequestEcho() {
    // Static, so that the array outlives the call even if the returned keys merely refer to it.
    static constexpr std::array<std::string_view, 1> KEYS{KEY_LOYALTY_REQUEST_ID};
    return KEYS;
}

}  // namespace brannoc
