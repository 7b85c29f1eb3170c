#pragma once

/// What the server gives for a claim through the battle pass's request: a reward of the road, or a clan's gift. Each
/// reads nothing from a receipt that fails the pass's checks, so that nothing acts on one.

#include "platform/core/Value.h"

#include <optional>
#include <string>

namespace brannoc {

struct PassClaimReceipt {
    static std::optional<PassClaimReceipt> read(const Value& receipt);

    std::int64_t rewardId = 0;
    /// It was granted before.
    bool replayed = false;
    /// Amounts by reward key.
    Value granted;
    /// Empty for a reward without a choice.
    std::string selectedOption;
    /// The wild cards' balances by rarity, under `wildRevision`; absent when the claim gave none.
    Value wildCards;
    std::int64_t wildRevision = 0;
    std::int64_t wildUnlockLevel = 0;
    bool wildEnabled = false;
};

struct ClanGiftReceipt {
    static std::optional<ClanGiftReceipt> read(const Value& receipt);

    std::int64_t purchaseId = 0;
    /// 0 when the server had granted the coins before.
    int granted = 0;
};

}  // namespace brannoc
