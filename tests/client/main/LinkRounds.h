#pragma once

// Rounds of a player who searches, fights or buys while the link breaks, goes down or the server is killed, and who
// taps Retry whenever it shows: after each, the game is where the server is.

#include <cstdint>
#include <string>

namespace brannoc::drive {

struct LinkRounds {
    int played = 0;
    /// What went wrong in the first round that failed; empty when every round ended where the server was.
    std::string failure;
};

/// Plays so many rounds, drawn from the seed, and stops at the first that fails.
LinkRounds playLinkRounds(std::uint64_t seed, int rounds);

}  // namespace brannoc::drive
