#pragma once

// The members that every document of the territory map starts with.

#include "platform/core/Value.h"

namespace brannoc {

/// The members that every document starts with.
Value newLadderPayload();

}  // namespace brannoc
