#pragma once

#include "platform/core/Value.h"

namespace brannoc {

class TypedObject;
class TypedValue;

/// The largest whole number that a JSON number holds exactly, and so the largest id of either feature.
inline constexpr std::int64_t MAX_FEATURE_ID = 9'007'199'254'740'991;

/// The answer to an action of the challenge or the battle pass, which their models match by action and token.
struct FeatureAnswer {
    /// `fallbackReason` stands for a refusal without a code, and for data that cannot be read.
    static FeatureAnswer read(const TypedObject& params, std::string action, std::string_view fallbackReason);

    bool success = false;
    std::string action;
    std::string token;
    std::string reason;
    Value data;
};

/// An id that either feature sends: a whole number from 0 to `MAX_FEATURE_ID`. Anything else throws
/// std::invalid_argument with `error`, so that a malformed id from an answer never names another record.
std::int64_t featureId(const TypedValue& value, const char* error);

}  // namespace brannoc
