#include "client/server/model/FeatureAnswer.h"

#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"

#include <cmath>
#include <stdexcept>

namespace brannoc {

Value featureData(const TypedObject& params) {
    return params.getBool(KEY_SUCCESS) ? tryParseJson(params.getString("data")) : Value();
}

FeatureAnswer FeatureAnswer::read(const TypedObject& params, const Value& data, std::string action,
                                  std::string_view fallbackReason) {
    const std::string reason = params.getBool(KEY_SUCCESS) ? "" : params.getString(KEY_REASON_CODE);
    return {!data.isAbsent(), std::move(action), params.getString("token"),
            reason.empty() ? std::string(fallbackReason) : reason};
}

std::int64_t featureId(const TypedValue& value, const char* error) {
    if (value.type() == WireType::Float || value.type() == WireType::Double) {
        const double number = value.asDouble();
        if (number >= 0 && number <= static_cast<double>(MAX_FEATURE_ID) && std::floor(number) == number)
            return static_cast<std::int64_t>(number);
    } else if (value.isNumber() && value.asLong() >= 0 && value.asLong() <= MAX_FEATURE_ID) {
        return value.asLong();
    }
    throw std::invalid_argument(error);
}

}  // namespace brannoc
