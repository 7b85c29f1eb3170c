#pragma once

// What the device keeps of one account's loyalty rewards, so that a claim is settled and announced exactly once.

#include "protocol/LoyaltyAnswer.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace brannoc {

struct LoyaltyRecord {
    struct Claim {
        std::string month;
        int expectedGems = 0;
    };

    static LoyaltyRecord load(std::string_view scope);
    /// True only if it is now on disk.
    bool save(std::string_view scope) const;

    void markAllPresented();
    /// Under its claim id, in the place of one kept before under the same.
    void keep(const LoyaltyReceipt& receipt);

    /// Written before it is sent, and kept until the server has settled it.
    std::optional<Claim> pending;
    std::set<std::string> claimedMonths;
    /// By claim id, in the order of their arrival.
    std::vector<std::pair<std::string, LoyaltyReceipt>> receipts;
    std::set<std::string> presented;
    bool accountExcluded = false;
};

}  // namespace brannoc
