#pragma once

// How much of the harm done in a phase counts for those who did it.

#include <map>
#include <vector>

#include "battle/controller/HeadlessBattle.h"

namespace brannoc::localserver {

/// The whole points a tank's health bar drops by when its health goes from `before` to `after`: the bar shows health
/// rounded up, and what a tank is credited with for harming another must add up to what the other was seen to lose.
double shownLoss(double before, double after);

/// For each hit, in order, what its attacker is credited with: the whole points its target's health bar lost to it,
/// and so no more than the target had left; a shot at a tank that is nearly or already dead counts for what it took.
/// Healing in the list gives the target more to lose. `healthLeft` holds the tanks' healths before the phase; a target
/// outside it is neither capped nor rounded.
std::vector<double> creditedDamage(const std::vector<battle::ShootingOutcome::Damage>& hits,
                                   std::map<int, double> healthLeft);

}  // namespace brannoc::localserver
