#pragma once

// What players see of each other, as both ends read and write it: the card that lists show of a player. The keys of a
// profile and its achievements are in ProfileAchievements.h.

#include "protocol/ClanRecords.h"

namespace brannoc {

/// A player as a list or a profile starts: who they are, and their clan.
struct PlayerCard {
    bool operator==(const PlayerCard&) const = default;

    int userId = 0;
    std::string username;
    /// With its "#".
    std::string playerTag;
    /// Its identity; none for a player outside any clan.
    std::optional<Clan> clan;
};

TypedObject playerCardFields(const PlayerCard& card);

}  // namespace brannoc
