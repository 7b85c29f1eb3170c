/*
 * Finds a league's index by its name, and turns indices and ranks into the text and icon names
 * that are shown.
 */
#include "client/ui/menu/screen/leaderboard/League.h"

#include "client/lang/TextManager.h"
#include "client/util/StringUtil.h"

#include <algorithm>

namespace brannoc {

std::optional<int> findLeague(std::string_view name) {
    // Only the name searched for is lowercased, so the entries of LEAGUE_NAMES must be in lower
    // case to be found.
    const auto found = std::ranges::find(LEAGUE_NAMES, toLower(name));
    return found == LEAGUE_NAMES.end() ? std::nullopt : std::optional<int>(found - LEAGUE_NAMES.begin());
}

std::string leagueName(int league) {
    // An index outside the list throws here, so pass one that findLeague returned.
    return TextManager::getString(concat("league_", LEAGUE_NAMES.at(league)));
}

std::string leagueIcon(int league) {
    return concat("league_icon_", LEAGUE_NAMES.at(league));
}

std::string getLeagueLabel(std::string_view name) {
    const std::optional<int> league = findLeague(name);
    return league ? leagueName(*league) : std::string(name);
}

std::string rankText(int rank) {
    // Zero and negative ranks count as no rank.
    return rank > 0 ? "#" + StringUtil::getLocalDigits(rank) : "--";
}

}  // namespace brannoc
