#pragma once

#include "platform/core/Value.h"
#include "protocol/FeatureIds.h"

namespace brannoc {

class TypedValue;
struct FeatureEnvelope;

/// What every answer to an action of the challenge or the battle pass says, by which their models match it to their
/// request. Each feature reads its data beside it.
struct FeatureAnswer {
    /// A success only with its data. `fallbackReason` stands for a refusal without a code, and for data that cannot be
    /// read.
    static FeatureAnswer read(const FeatureEnvelope& envelope, std::string action, std::string_view fallbackReason);

    bool success = false;
    std::string action;
    std::string token;
    std::string reason;
};

/// An id that either feature sends: a whole number from 0 to `MAX_FEATURE_ID`. Anything else throws
/// std::invalid_argument with `error`, so that a malformed id from an answer never names another record.
std::int64_t featureId(const TypedValue& value, const char* error);

}  // namespace brannoc
