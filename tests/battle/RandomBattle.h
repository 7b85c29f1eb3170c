#pragma once

#include <string>

#include "battle/controller/HeadlessBattle.h"
#include "platform/core/Random.h"

namespace brannoc::battle {

/// The state of a world as text, no more exact than the wire and a machine's sine allow: the ground, the tanks, the
/// turrets and the mines.
std::string describeWorld(BattleController& world);

/// Has every living tank drive a little and fire a random card roughly at the other side.
void giveRandomOrders(HeadlessBattle& battle, Random& random);
std::vector<double> drawRandoms(Random& random);

}  // namespace brannoc::battle
