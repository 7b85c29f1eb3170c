#pragma once

/// The badge at the left end of a leaderboard's row.

#include "platform/display/Sprite.h"

namespace brannoc {

/// Its origin is its top left.
class LeaderboardRank final : public Sprite {
public:
    /// An empty rank shows a dash. The colour is "blue", "green" or "red". The rank is drawn in the digits it is
    /// written in: the league's boards write theirs in ASCII, the battalions' standings in the language's own.
    explicit LeaderboardRank(const std::string& rank, std::string_view color = "blue");
};

}  // namespace brannoc
