#pragma once

// The simulation's records of what a state does, as the protocol's records tell them.

#include "battle/model/BattleRecords.h"
#include "protocol/TurnActions.h"

#include <vector>

namespace brannoc::battle {

/// A turret's aim counts only for a turret, and a card only for a tank, which fires none where the shot names none.
ShotPlan shotPlanOf(const std::vector<PlannedShot>& shots);
std::vector<IceDamageAction> iceDamageActionsOf(const std::vector<IceDamage>& damages);
std::vector<HeroScoreAction> heroScoreActionsOf(const std::vector<HeroScore>& scores);

}  // namespace brannoc::battle
