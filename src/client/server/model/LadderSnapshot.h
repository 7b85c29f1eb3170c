#pragma once

// The territory map's answers, read once from their documents into the shapes of protocol/Ladder.h.

#include "platform/core/Value.h"
#include "protocol/Ladder.h"

namespace brannoc {

LadderAnswer readLadderAnswer(const Value& record);
LadderSnapshot readLadderSnapshot(const Value& record);
LadderStandings readLadderStandings(const Value& record);
LadderUpdate readLadderUpdate(const Value& record);

}  // namespace brannoc
