#pragma once

// One ladder group's map, and the rules by which its sectors change hands.

#include "localserver/storage/Stored.h"
#include "protocol/Ladder.h"

namespace brannoc::localserver {

/// Sectors are numbered down each column, from the left. The packaged layout draws the same grid.
namespace sector {

inline constexpr int COLUMNS = 17;
inline constexpr int ROWS = 10;
inline constexpr int COUNT = COLUMNS * ROWS;
inline constexpr int NONE = -1;

std::string code(int index);
int byCode(std::string_view code);
int q(int index);
int r(int index);
int distance(int from, int to);
SectorType type(int index);
bool isLandmark(int index);

}  // namespace sector

struct SeatedClan {
    std::int64_t clan = 0;
    int home = 0;
    int score = 0;
    int priority = sector::NONE;
    // As last seen, for a clan that has been disbanded.
    std::string name;
    bool active = true;
    STORED_FIELDS(clan, home, score, priority, name, active)
};

struct WarBoard {
    static constexpr std::size_t SEATS = 6;

    /// Gives the clan a home, and the neutral ground around it. There must be a free seat.
    void seat(std::int64_t clan, std::string name);
    SeatedClan* find(std::int64_t clan);
    const SeatedClan* find(std::int64_t clan) const;
    int ownedBy(std::int64_t clan) const;
    /// A clan without land must win back its home first.
    bool isLocked(std::int64_t clan) const { return ownedBy(clan) == 0; }
    /// Its own land, to reinforce, and all that borders on it.
    std::vector<int> legalTargets(std::int64_t clan) const;
    /// The clan's priority if that is legal, else the weakest foreign sector, and of those the nearest to home.
    int autoTarget(std::int64_t clan) const;
    /// All of the clan's land goes back to neutral ground.
    void evict(std::int64_t clan);
    /// Reinforces an own sector or wears down another; true when that falls.
    bool strike(std::int64_t clan, int target, int points);
    /// Best first: by score, then by land. Disbanded clans come last.
    std::vector<SeatedClan> ranking() const;

    int revision = 1;
    std::vector<SeatedClan> contenders;
    std::vector<std::int64_t> owners = std::vector<std::int64_t>(sector::COUNT);
    std::vector<int> defense;
    STORED_FIELDS(revision, contenders, owners, defense)
};

}  // namespace brannoc::localserver
