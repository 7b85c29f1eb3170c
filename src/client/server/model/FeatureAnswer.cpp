/*
 * Gives feature answers a common head and checks the ids inside them.
 */
#include "client/server/model/FeatureAnswer.h"

#include "platform/net/TypedObject.h"
#include "protocol/FeatureEnvelope.h"

#include <cmath>
#include <stdexcept>

namespace brannoc {

// An empty reason is replaced even when data is present, so callers must look at `success` before
// `reason`.
FeatureAnswer FeatureAnswer::read(const FeatureEnvelope& envelope, std::string action,
                                  std::string_view fallbackReason) {
    return {!envelope.data.isAbsent(), std::move(action), envelope.token,
            envelope.reason.empty() ? std::string(fallbackReason) : envelope.reason};
}

std::int64_t featureId(const TypedValue& value, const char* error) {
    if (value.type() == WireType::Float || value.type() == WireType::Double) {
        const double number = value.asDouble();
        // The range is tested before the cast, which would be undefined for a number too large. So
        // 3.0 gives 3, while 3.5, -1 and NaN fall through to the throw.
        if (number >= 0 && number <= static_cast<double>(MAX_FEATURE_ID) && std::floor(number) == number)
            return static_cast<std::int64_t>(number);
    } else if (value.isNumber() && value.asLong() >= 0 && value.asLong() <= MAX_FEATURE_ID) {
        return value.asLong();
    }
    throw std::invalid_argument(error);
}

}  // namespace brannoc
