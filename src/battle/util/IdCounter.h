#pragma once

#include <limits>

namespace brannoc::battle {

/// The id for a new turret or mine: the wanted one, or the counter's when that is negative.
/// The counter moves past it, so that an id of the server's is never given out again.
inline int claimID(int& nextID, int wantedID) {
    const int id = wantedID < 0 ? nextID : wantedID;
    if (id >= nextID && id < std::numeric_limits<int>::max())
        nextID = id + 1;
    return id;
}

}  // namespace brannoc::battle
