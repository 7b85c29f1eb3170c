#pragma once

// The monthly loyalty reward's answer.

#include "platform/core/Value.h"
#include "protocol/Loyalty.h"
#include "protocol/Shop.h"

#include <optional>

namespace brannoc {

struct LoyaltyAnswer {
    static LoyaltyAnswer read(const Value& answer);

    std::string clientRequestId;
    bool success = false;
    std::string reasonCode;
    /// Of a refusal, where it says.
    std::optional<std::int64_t> serverTime;
    bool definitive = false;
    LoyaltyState state;
    /// Of a claim, as it came: the account's loyalty record stores it whole, under its claim id.
    Value receipt;
};

}  // namespace brannoc
