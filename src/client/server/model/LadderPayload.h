#pragma once

// The JSON document in which all news of the territory map travels, and what it says of a finished map battle.

#include "platform/core/Value.h"
#include "protocol/LadderBattle.h"

#include <vector>

namespace brannoc {

/// The members that every document starts with.
Value newLadderPayload();

/// The document of an answer, with its success and reason code settled from the keys beside it. One that is missing or
/// of another version gives a refusal that asks for an update.
Value parseKeshMapResponse(const Value& answer);

/// From a list of answers. Those that name no player are left out.
std::vector<KeshMapImpact> parseKeshMapBattleResults(const Value& answers);

/// One impact as its answer words it, for a recording that replays it.
Value describeKeshMapImpact(const KeshMapImpact& impact);

}  // namespace brannoc
