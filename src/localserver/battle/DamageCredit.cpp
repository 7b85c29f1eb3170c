/*
 * Replays a phase's hits in order against its own copy of the healths, so each hit is credited by
 * what the earlier ones left.
 */
#include "localserver/battle/DamageCredit.h"

#include <algorithm>
#include <cmath>

namespace brannoc::localserver {

double shownLoss(double before, double after) {
    return std::ceil(std::max(0.0, before)) - std::ceil(std::max(0.0, after));
}

std::vector<double> creditedDamage(const std::vector<battle::ShootingOutcome::Damage>& hits,
                                   std::map<int, double> healthLeft) {
    std::vector<double> credits;
    credits.reserve(hits.size());
    for (const auto& hit : hits) {
        const auto left = healthLeft.find(hit.targetID);
        if (left == healthLeft.end() || hit.amount <= 0) {
            credits.push_back(hit.amount);
        } else {
            // From 10.4 a hit of 0.5 leaves 9.9, so the bar drops from 11 to 10 and credits 1.
            credits.push_back(shownLoss(left->second, left->second - hit.amount));
        }
        if (left != healthLeft.end())
            left->second -= hit.amount;
    }
    return credits;
}

}  // namespace brannoc::localserver
