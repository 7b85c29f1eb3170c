#pragma once

/// Tells the player what a battle did to the territory map.

#include "protocol/LadderBattle.h"

namespace brannoc {

std::string keshMapImpactMessage(const std::optional<KeshMapImpact>& impact);

}  // namespace brannoc
