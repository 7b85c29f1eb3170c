#pragma once

// The territory map's snapshot and standings, read once from their documents into the shapes of protocol/Ladder.h.

#include "platform/core/Value.h"
#include "protocol/Ladder.h"

namespace brannoc {

LadderSnapshot readLadderSnapshot(const Value& record);
LadderStandings readLadderStandings(const Value& record);

}  // namespace brannoc
