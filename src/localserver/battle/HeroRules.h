#pragma once

// What heroes do that the simulation leaves to the server. The lists that these give go into the clients' actions.

#include "protocol/TurnActions.h"

#include <vector>

namespace brannoc::localserver {

class Match;

/// At the start of a turn, hurts the tanks that were frozen in the last one. Ice never kills.
std::vector<IceDamage> dealIceDamage(Match& match);
/// At the start of the aiming state, chooses whose aim will be thrown off.
void chooseScrambles(Match& match);
/// Just before the shots.
void applyScrambles(Match& match);
/// In the scoring state: grants the extra energy, and lists it with the revivals.
std::vector<HeroScore> heroScoreActions(Match& match, const std::vector<int>& revivedIds);

}  // namespace brannoc::localserver
