#pragma once

// What the server says about the challenge. Times are milliseconds on its clock; a `read` gives nothing for data that
// cannot be used.

#include "platform/core/Value.h"
#include "protocol/Challenge.h"
#include "protocol/ChallengeSummary.h"
#include "protocol/Chests.h"
#include "protocol/RewardAmount.h"

namespace brannoc {

/// A chest claimed; nothing without its reward or its chest.
struct ChallengeClaimReceipt {
    static std::optional<ChallengeClaimReceipt> read(const Value& data);

    std::int64_t rewardId = 0;
    int chestId = 0;
    /// What the chest held, which its opening shows.
    std::vector<RewardAmount> reward;
    ChallengeBalances balances;
    /// Whole, as it came, for the journal that keeps it until the chest has been opened.
    Value document;
};

}  // namespace brannoc
