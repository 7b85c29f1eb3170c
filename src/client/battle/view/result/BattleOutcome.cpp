/*
 * Answers for one player, the one in myBattleID, what a finished battle meant: verdict, mode,
 * coins, medals and map impact. Nothing is cached, so each call reads result and battleData as
 * they stand.
 */
#include "client/battle/view/result/BattleOutcome.h"

#include "protocol/GameMode.h"

namespace brannoc {
namespace {

// A player without an entry gets 0, so a battle that paid nothing needs no entry.
int shareOf(const battle::ByID<int>& amounts, int playerID) {
    const auto share = amounts.find(playerID);
    return share != amounts.end() ? share->second : 0;
}

}  // namespace

std::string_view nameOf(Verdict verdict) {
    return verdict == Verdict::Victory ? "victory" : verdict == Verdict::Draw ? "draw" : "defeat";
}

// The draw is tested first, since comparing the teams can only give victory or defeat.
Verdict BattleOutcome::verdict() const {
    if (result.winnerTeamIndex == BattleResult::DRAW)
        return Verdict::Draw;
    return battleData->teamIndexOf(myBattleID) == result.winnerTeamIndex ? Verdict::Victory : Verdict::Defeat;
}

bool BattleOutcome::isChallenge() const {
    return battleData->gameMode == GameMode::Challenge;
}

bool BattleOutcome::isKeshMapBattle() const {
    return battleData->gameMode == GameMode::MapWar;
}

int BattleOutcome::addedCoins() const {
    return shareOf(result.addedCoins, myBattleID);
}

int BattleOutcome::addedMedals() const {
    return shareOf(result.addedMedals, myBattleID);
}

// The first entry with the player's id is taken; without one there is no impact to show.
std::optional<KeshMapImpact> BattleOutcome::keshMapImpact() const {
    for (const KeshMapImpact& impact : result.keshMapBattleResults) {
        if (impact.playerId == myBattleID)
            return impact;
    }
    return std::nullopt;
}

}  // namespace brannoc
