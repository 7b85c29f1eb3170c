#include "client/server/model/LoyaltyAnswer.h"

#include "protocol/Common.h"

namespace brannoc {

LoyaltyState LoyaltyState::read(const Value& state) {
    const Value& owner = state[LOYALTY_OWNER];
    const Value& page = state[LOYALTY_SHOP_PAGE];
    return {.stated = state.has(LOYALTY_ENABLED),
            .isEnable = state[LOYALTY_ENABLED].asBool(),
            .phase = fromWireName<LoyaltyPhase>(state[LOYALTY_PHASE].textOr("")),
            .rewardMonth = state[LOYALTY_REWARD_MONTH].asText(),
            .serverTime = state[LOYALTY_SERVER_TIME].asInt64(),
            .accountEligible = state[LOYALTY_ACCOUNT_ELIGIBLE].optionalBool(),
            .owner = owner.hasValue() ? std::optional(owner.asInt()) : std::nullopt,
            .endsAt = state[LOYALTY_CLAIM_EXPIRES_AT].int64Or(state[LOYALTY_NEXT_REFRESH_AT].asInt64()),
            .shopPage = page.isObject() ? std::optional(readShopPage(page)) : std::nullopt};
}

LoyaltyAnswer LoyaltyAnswer::read(const Value& answer) {
    const Value& serverTime = answer[LOYALTY_SERVER_TIME];
    return {.clientRequestId = answer[KEY_LOYALTY_REQUEST_ID].asText(),
            .success = answer[KEY_SUCCESS].isTrue(),
            .reasonCode = answer[KEY_REASON_CODE].asText(),
            .serverTime = serverTime.hasValue() ? std::optional(serverTime.asInt64()) : std::nullopt,
            .definitive = answer[LOYALTY_DEFINITIVE].asBool(),
            .state = LoyaltyState::read(answer[LOYALTY_STATE]),
            .receipt = answer[LOYALTY_RECEIPT]};
}

}  // namespace brannoc
