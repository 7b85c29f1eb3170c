#pragma once

#include "platform/core/Value.h"

namespace brannoc {

class TypedObject;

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

}  // namespace brannoc
