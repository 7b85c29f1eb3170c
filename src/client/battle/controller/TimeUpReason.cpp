/*
 * Builds the result line for a battle that ran out of time, by adding up the health left in each
 * team and comparing the player's team with the strongest other one.
 */
#include "client/battle/controller/TimeUpReason.h"

#include <algorithm>

#include "client/lang/TextManager.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

/// The server ends the battle when its own clock runs out, which may be a moment before this one.
constexpr double CLOCK_DRIFT_MS = 2000;

}  // namespace

std::string timeUpReason(const BattleData& data, const BattleResult& result, int myID,
                         std::optional<double> timeLeftMs) {
    // An unknown time gives no line, and neither does one of more than 2000 ms.
    if (!timeLeftMs || *timeLeftMs > CLOCK_DRIFT_MS)
        return {};
    std::vector<int> healths(data.teamsData.size());
    for (const auto& [playerID, health] : result.hps) {
        // Players without a valid team are left out, and health below zero counts as zero so that
        // it cannot lower the team's sum.
        const int team = data.teamIndexOf(playerID);
        if (team >= 0 && team < std::ssize(healths))
            healths[static_cast<std::size_t>(team)] += std::max(0, health);
    }
    // With fewer than two teams still standing, the fighting decided it.
    if (std::ranges::count_if(healths, [](int health) { return health > 0; }) < 2)
        return {};

    const int myTeam = data.teamIndexOf(myID);
    if (myTeam < 0 || myTeam >= std::ssize(healths))
        return {};
    const int mine = healths[static_cast<std::size_t>(myTeam)];
    // The best of the other teams, not their sum: with 80 for the player's team and 120 and 95 for
    // the others, this ends as 120.
    int theirs = 0;
    for (std::size_t team = 0; team < healths.size(); ++team) {
        if (std::cmp_not_equal(team, myTeam))
            theirs = std::max(theirs, healths[team]);
    }
    const bool isDraw = result.winnerTeamIndex == BattleResult::DRAW;
    const char* key = isDraw ? "time_up_draw" : result.winnerTeamIndex == myTeam ? "time_up_won" : "time_up_lost";
    // Each call fills one placeholder, so the player's own health must go in first and the other
    // team's second. A draw names a single number.
    std::string line = replaceFirst(TextManager::getString(key), "###", concat(mine));
    return isDraw ? line : replaceFirst(line, "###", concat(theirs));
}

}  // namespace brannoc
