/*
 * Builds a battle's result from its actions: without a winner there is none, and the gains are
 * spread over one map per quantity, all keyed by player id.
 */
#include "client/server/battle/BattleResult.h"

#include "protocol/LadderBattle.h"

namespace brannoc {

std::optional<BattleResult> BattleResult::read(const Value& actions) {
    const std::optional<int> winner = readWinner(actions);
    if (!winner)
        return std::nullopt;

    BattleResult result;
    result.winnerTeamIndex = *winner;
    BattleRewards rewards = readBattleRewards(actions);
    for (const BattleGain& gain : rewards.gains) {
        // Should a player be listed twice, the later gain stands.
        result.scores[gain.playerID] = gain.score;
        result.hps[gain.playerID] = gain.hp;
        result.addedCoins[gain.playerID] = gain.coins;
        result.addedMedals[gain.playerID] = gain.medals;
    }
    result.userChestArray = std::move(rewards.chests);
    result.keshMapBattleResults = readKeshMapImpacts(actions);
    return result;
}

}  // namespace brannoc
