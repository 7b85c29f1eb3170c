/*
 * Turns the seats people took into a full battle plan: the roster fills the teams first, and the
 * giant, the arena and the friendly fire are then settled from the filled seats.
 */
#include "localserver/battle/Draft.h"

#include <algorithm>

#include "battle/config/GameConfig.h"
#include "localserver/bots/BotRoster.h"

namespace brannoc::localserver {

BattlePlan draftBattle(const battle::GameConfig& config, const GameMode& mode, std::vector<std::vector<Seat>> teams,
                       BotRoster& roster) {
    roster.fill(teams, mode.teamSizes);
    // Needs a first team with at least one seat once the roster has filled it.
    Seat& first = teams.front().front();
    first.healthMultiplier = mode.giantHealth;
    if (mode.giantEnergyPerTurn > 0)
        first.energyPerTurn = mode.giantEnergyPerTurn;
    int mostMedals = 0;
    for (const std::vector<Seat>& team : teams) {
        for (const Seat& seat : team)
            mostMedals = std::max(mostMedals, seat.medals);
    }
    // `mostMedals` is counted above because `teams` is moved away here.
    return {.mode = BattleMode::read(mode.id),
            .stakes = {mode.winMedals, mode.lossShare, true},
            .arena = config.progress().getArenaForMedal(mostMedals),
            .teams = std::move(teams),
            .friendlyFire = std::ranges::max(mode.teamSizes) == 1,
            .timeLimit = mode.timeLimit};
}

}  // namespace brannoc::localserver
