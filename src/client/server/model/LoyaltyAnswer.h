#pragma once

// The monthly loyalty reward's answer, and the month's state that it and the shop's settings carry.

#include "platform/core/Value.h"
#include "protocol/Loyalty.h"
#include "protocol/Shop.h"

#include <optional>

namespace brannoc {

struct LoyaltyState {
    static LoyaltyState read(const Value& state);

    /// It says whether the reward is switched on; a state that does not is not taken.
    bool stated = false;
    bool isEnable = false;
    /// Nothing for a phase that the table lacks.
    std::optional<LoyaltyPhase> phase = {};
    std::string rewardMonth = {};
    std::int64_t serverTime = 0;
    std::optional<bool> accountEligible = {};
    /// The player that it is for, where it says.
    std::optional<int> owner = {};
    /// On the server's clock: when an available reward can no longer be claimed, or else when the state is next
    /// refreshed; 0 for never.
    std::int64_t endsAt = 0;
    /// The page of the shop that offers the pack.
    std::optional<ShopPageListing> shopPage = {};
};

struct LoyaltyAnswer {
    static LoyaltyAnswer read(const Value& answer);

    std::string clientRequestId;
    bool success = false;
    std::string reasonCode;
    /// Of a refusal, where it says.
    std::optional<std::int64_t> serverTime;
    bool definitive = false;
    LoyaltyState state;
    /// Of a claim, as it came, for it is kept whole.
    Value receipt;
};

}  // namespace brannoc
