#pragma once

// How much of the harm done in a phase counts for those who did it.

#include <map>
#include <vector>

#include "battle/controller/HeadlessBattle.h"

namespace brannoc::localserver {

/// For each hit, in order, what its attacker is credited with: no more than its target had left, so that a shot at a
/// tank that is nearly or already dead counts for what it took. Healing in the list gives the target more to lose.
/// `healthLeft` holds the tanks' healths before the phase; a target outside it is not capped.
std::vector<double> creditedDamage(const std::vector<battle::ShootingOutcome::Damage>& hits,
                                   std::map<int, double> healthLeft);

}  // namespace brannoc::localserver
