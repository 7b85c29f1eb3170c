#pragma once

// The members that every document of the territory map starts with, and what it says of a finished map battle.

#include "platform/core/Value.h"
#include "protocol/LadderBattle.h"

#include <vector>

namespace brannoc {

/// The members that every document starts with.
Value newLadderPayload();

/// From a list of answers. Those that name no player are left out.
std::vector<KeshMapImpact> parseKeshMapBattleResults(const Value& answers);

/// One impact as its answer words it, for a recording that replays it.
Value describeKeshMapImpact(const KeshMapImpact& impact);

}  // namespace brannoc
