#pragma once

// What `ShopTraffic` raises of the shop and of a referral, apart from its header, which much of the lobby includes.

#include "client/server/traffic/ShopTraffic.h"
#include "protocol/Referrals.h"
#include "protocol/Shop.h"

#include <optional>

namespace brannoc {

struct ShopUpdate {
    /// Nothing when the answer holds no shop.
    std::optional<UserShop> shop;
};

struct ReferralResult {
    bool success = false;
    /// Nothing for an action that the table lacks.
    std::optional<ReferralAction> action;
    /// Why it was refused, as a word of the referrals' set; nothing for one outside it, which has the generic text.
    std::optional<ReferralRefusal> refusal;
    /// Of a refused claim of the social follow's reward.
    std::optional<FollowRefusal> followRefusal;
    int grantedGems = 0;
    /// The player's referral standing after the answer, when the server sends it.
    std::optional<ReferralStanding> referralState;
};

}  // namespace brannoc
