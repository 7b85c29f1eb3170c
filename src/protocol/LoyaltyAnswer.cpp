/*
 * Converts the loyalty answer and its receipt between records and wire values. The two directions
 * are not symmetrical: loyaltyAnswerFields writes the receipt, the definitive flag and the state,
 * while readLoyaltyAnswer also picks up the request id, the success, the reason and the server's
 * time, which are put beside them elsewhere.
 */
#include "protocol/LoyaltyAnswer.h"

#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"

namespace brannoc {

// The gem count follows the same rule as the pack's: a number with a fraction, or a text, leaves
// it empty, while the claim id and the month are still read.
LoyaltyReceipt readLoyaltyReceipt(const Value& receipt) {
    const Value& gems = receipt[LOYALTY_REWARD_GEMS];
    return {.claimId = receipt[LOYALTY_CLAIM_ID].asText(),
            .rewardMonth = receipt[LOYALTY_REWARD_MONTH].asText(),
            .rewardGems = gems.isInteger() ? std::optional(gems.asNumber()) : std::nullopt};
}

Value loyaltyReceiptDocument(const LoyaltyReceipt& receipt) {
    return Value::object()
        .set(LOYALTY_CLAIM_ID, receipt.claimId)
        .set(LOYALTY_REWARD_MONTH, receipt.rewardMonth)
        .set(LOYALTY_REWARD_GEMS, receipt.rewardGems ? Value(static_cast<std::int64_t>(*receipt.rewardGems)) : Value());
}

TypedObject loyaltyAnswerFields(const LoyaltyAnswer& answer) {
    TypedObject fields;
    if (answer.receipt)
        fields.put(LOYALTY_RECEIPT, TypedObject::fromValue(loyaltyReceiptDocument(*answer.receipt)));
    return fields.put(LOYALTY_DEFINITIVE, answer.definitive)
        .put(LOYALTY_STATE, TypedObject::fromValue(loyaltyStateDocument(answer.state)));
}

LoyaltyAnswer readLoyaltyAnswer(const TypedObject& fields) {
    // The converted answer is held in a local because the references below may point into it while
    // the record is built.
    const Value answer = fields.toValue();
    // Presence is tested apart from the number, so a time of 0 that was sent stays distinct from
    // no time at all.
    const Value& serverTime = answer[LOYALTY_SERVER_TIME];
    const Value& receipt = answer[LOYALTY_RECEIPT];
    return {.clientRequestId = answer[KEY_LOYALTY_REQUEST_ID].asText(),
            .success = answer[KEY_SUCCESS].isTrue(),
            .reasonCode = answer[KEY_REASON_CODE].asText(),
            .serverTime = serverTime.hasValue() ? std::optional(serverTime.asInt64()) : std::nullopt,
            .definitive = answer[LOYALTY_DEFINITIVE].asBool(),
            .state = readLoyaltyState(answer[LOYALTY_STATE]),
            .receipt = receipt.hasValue() ? std::optional(readLoyaltyReceipt(receipt)) : std::nullopt};
}

}  // namespace brannoc
