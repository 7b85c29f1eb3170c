#pragma once

// How close the player is to being barred from battles for surrendering, or how long the bar lasts.

#include "protocol/BattleAccess.h"

namespace brannoc {

/// The minutes left of a battle block, as its texts write them: the seconds rounded up to whole minutes, at least 1.
int battleBlockMinutes(double seconds);

}  // namespace brannoc
