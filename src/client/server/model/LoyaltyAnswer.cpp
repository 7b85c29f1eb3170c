/*
 * Copies an answer's members into typed fields, keeping the receipt as an unparsed Value. An
 * absent server time stays unset instead of becoming 0, so a caller can tell "not said" from a
 * real time.
 */
#include "client/server/model/LoyaltyAnswer.h"
#include "protocol/AnswerKeys.h"

namespace brannoc {

LoyaltyAnswer LoyaltyAnswer::read(const Value& answer) {
    const Value& serverTime = answer[LOYALTY_SERVER_TIME];
    return {.clientRequestId = answer[KEY_LOYALTY_REQUEST_ID].asText(),
            .success = answer[KEY_SUCCESS].isTrue(),
            .reasonCode = answer[KEY_REASON_CODE].asText(),
            .serverTime = serverTime.hasValue() ? std::optional(serverTime.asInt64()) : std::nullopt,
            .definitive = answer[LOYALTY_DEFINITIVE].asBool(),
            .state = readLoyaltyState(answer[LOYALTY_STATE]),
            .receipt = answer[LOYALTY_RECEIPT]};
}

}  // namespace brannoc
