#pragma once

// Whole battles of the real client against the real server, drawn from a seed, with the client's own outcome of every
// shooting phase held against the server's.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace brannoc::drive {

inline const std::vector<std::string> SEEDED_MODES{"1v1", "2v2", "3v3", "br3", "br5", "1v3"};

struct SeededBattle {
    std::uint64_t seed = 0;
    std::string mode;
    int turns = 0;
    /// The collectible weapons and heroes that no tank brought.
    std::set<std::string> undealt;
    /// Where the client first disagreed with the server, or what else went wrong; empty when all was well.
    std::string failure;
};

/// The mode follows from the seed (one of each in turn); the rest (the player's deck, hero and aim, the arena, the
/// bots and their decks) is drawn from it.
SeededBattle playSeededBattle(std::uint64_t seed);

}  // namespace brannoc::drive
