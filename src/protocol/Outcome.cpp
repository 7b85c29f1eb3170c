/*
 * Turns the outcome keys of an answer into an `Outcome` and back; both public readers share one
 * helper and differ only in what they make of a missing success flag.
 */
#include "protocol/Outcome.h"

#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Reading.h"

namespace brannoc {

namespace {

Outcome readOutcome(const TypedObject& params, bool unsaid) {
    return {params.getBool(KEY_SUCCESS, unsaid), params.getString(KEY_MESSAGE), params.getString(KEY_MESSAGE_ID),
            params.getString(KEY_REASON_CODE)};
}

}  // namespace

Outcome Outcome::read(const TypedObject& params) {
    return readOutcome(params, false);
}

Outcome Outcome::readPresumingSuccess(const TypedObject& params) {
    return readOutcome(params, true);
}

TypedObject outcomeFields(const Outcome& outcome) {
    TypedObject fields{{KEY_SUCCESS, outcome.success}};
    return fields.putIf(KEY_MESSAGE, textUnlessEmpty(outcome.message))
        .putIf(KEY_MESSAGE_ID, textUnlessEmpty(outcome.messageId))
        .putIf(KEY_REASON_CODE, textUnlessEmpty(outcome.reasonCode));
}

// A flag that is there stays even when it is false, so a refusal never becomes a success here.
TypedObject& putSuccessUnlessSaid(TypedObject& answer) {
    return answer.has(KEY_SUCCESS) ? answer : answer.put(KEY_SUCCESS, true);
}

}  // namespace brannoc
