#pragma once

// How a battle ended, and what each player takes from it.

#include "battle/model/Battlefield.h"
#include "protocol/BattleRewards.h"
#include "protocol/LadderBattle.h"

namespace brannoc {

class Value;

struct BattleResult {
    static constexpr int DRAW = -1;

    /// From a state's actions, or from the message itself when it has none. Nothing when no winner is named.
    static std::optional<BattleResult> read(const Value& actions);

    int winnerTeamIndex = DRAW;
    battle::ByID<int> scores;
    battle::ByID<int> hps;
    battle::ByID<int> addedCoins;
    battle::ByID<int> addedMedals;
    std::vector<WonChest> userChestArray;
    std::vector<KeshMapImpact> keshMapBattleResults;
};

}  // namespace brannoc
