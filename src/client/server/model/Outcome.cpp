/*
 * Fills the four fields by position, so the order of keys must match the order of members.
 */
#include "client/server/model/Outcome.h"

#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"

namespace brannoc {

Outcome Outcome::read(const TypedObject& params) {
    return {params.getBool(KEY_SUCCESS), params.getString(KEY_MESSAGE), params.getString(KEY_MESSAGE_ID),
            params.getString(KEY_REASON_CODE)};
}

}  // namespace brannoc
