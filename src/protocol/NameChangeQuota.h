#pragma once

// How many name changes are still free, and what one costs after that: the answer to a change carries it, so do the
// player's stats and a refusal of a change for want of gems. Its codec is in AccountRequests.h.

namespace brannoc {

struct NameChangeQuota {
    bool operator==(const NameChangeQuota&) const = default;

    int used = 0;
    int freeLimit = 5;
    int freeRemaining = 5;
    int gemCost = 50;
};

}  // namespace brannoc
