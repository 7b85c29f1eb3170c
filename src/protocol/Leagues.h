#pragma once

// The ten leagues, and where a place in a league's group leads when the period ends.

#include <array>
#include <string_view>

namespace brannoc {

/// The lowest first.
inline constexpr std::array<std::string_view, 10> LEAGUE_NAMES{
    "ancient", "classical", "medieval", "renaissance", "industrial", "modern", "cyber", "neo", "galactic", "eternal"};
inline constexpr int TOP_LEAGUE = static_cast<int>(LEAGUE_NAMES.size()) - 1;

/// Places count from 0, and leagues by their index.
struct LeagueGroup {
    /// Whether the place is among the leaders, who rise and may earn a chest.
    constexpr bool leads(int place, int score) const {
        return score > 0 && place < static_cast<int>(promotionRatio * size);
    }

    constexpr int leagueAfter(int place, int score) const {
        if (leads(place, score) && league < TOP_LEAGUE)
            return league + 1;
        const bool trails = score == 0 || place >= size - static_cast<int>(demotionRatio * size);
        return trails && league > 0 ? league - 1 : league;
    }

    int league = 0;
    int size = 0;
    double promotionRatio = 0;
    double demotionRatio = 0;
};

}  // namespace brannoc
