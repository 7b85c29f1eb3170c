#include "localserver/battle/DamageCredit.h"

#include <algorithm>

namespace brannoc::localserver {

std::vector<double> creditedDamage(const std::vector<battle::ShootingOutcome::Damage>& hits,
                                   std::map<int, double> healthLeft) {
    std::vector<double> credits;
    credits.reserve(hits.size());
    for (const auto& hit : hits) {
        const auto left = healthLeft.find(hit.targetID);
        if (left == healthLeft.end() || hit.amount <= 0) {
            credits.push_back(hit.amount);
        } else {
            credits.push_back(std::clamp(hit.amount, 0.0, std::max(0.0, left->second)));
        }
        if (left != healthLeft.end())
            left->second -= hit.amount;
    }
    return credits;
}

}  // namespace brannoc::localserver
