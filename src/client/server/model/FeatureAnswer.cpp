#include "client/server/model/FeatureAnswer.h"

#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/Literature.h"

namespace brannoc {

FeatureAnswer FeatureAnswer::read(const TypedObject& params, std::string action, std::string_view fallbackReason) {
    const bool accepted = params.getBool(KEY_SUCCESS);
    Value data = accepted ? tryParseJson(params.getString("data")) : Value();
    const std::string reason = accepted ? "" : params.getString(KEY_REASON_CODE);
    return {!data.isAbsent(), std::move(action), params.getString("token"),
            reason.empty() ? std::string(fallbackReason) : reason, std::move(data)};
}

}  // namespace brannoc
