#pragma once

// The JSON document in which all news of the territory map travels, and what it says of a finished map battle.

#include "platform/core/Value.h"

namespace brannoc {

/// The members that every document starts with.
Value newLadderPayload();

/// The document of an answer, with "success" and "reasonCode" settled from the keys beside it. One that is missing or
/// of another version gives a refusal that asks for an update.
Value parseKeshMapResponse(const Value& answer);

/// What a map battle earned one player's battalion.
struct KeshMapImpact {
    int playerId = 0;
    int scoreAdded = 0;
    std::string sectorCode;
    std::string reservationToken;
    std::string reasonCode;
    std::string phase;
    std::string resolutionReason;
    bool success = false;
    bool pending = false;
    bool duplicate = false;
    bool captured = false;
};

/// From a list of answers. Those that name no player are left out.
std::vector<KeshMapImpact> parseKeshMapBattleResults(const Value& answers);

}  // namespace brannoc
