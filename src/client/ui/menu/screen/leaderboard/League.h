#pragma once

/// How leagues and ranks read. A league is its index in `LEAGUE_NAMES`.

#include "protocol/Leagues.h"

#include <optional>
#include <string>

namespace brannoc {

/// In any case.
std::optional<int> findLeague(std::string_view name);
std::string leagueName(int league);
std::string leagueIcon(int league);
/// The league's name, or the text itself if it names none.
std::string getLeagueLabel(std::string_view name);
/// "#7" in the player's digits, or "--" for no rank.
std::string rankText(int rank);

}  // namespace brannoc
