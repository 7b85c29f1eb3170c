#pragma once

/// A finished battle as the result screen is told of it, and what that means for the player.

#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleResult.h"

namespace brannoc {

enum class Verdict { Victory, Draw, Defeat };

/// "victory", "draw" or "defeat": the key of its text, and a part of the names of its sound and animations.
std::string_view nameOf(Verdict verdict);

struct BattleOutcome {
    BattleDataPtr battleData;
    BattleResult result;
    /// The player's own id, or in a replay that of the player who is watched.
    int myBattleID = 0;
    bool isReplay = false;
    bool isTutorial = false;
    std::string tutorialName = {};
    /// Why it ended so, when the fighting alone does not show it: a battle that its clock decided.
    std::string reason = {};

    Verdict verdict() const;
    bool isReplayResult() const { return isReplay || battleData->isReplay; }
    bool isChallenge() const;
    bool isKeshMapBattle() const;
    int addedCoins() const;
    int addedMedals() const;
    std::optional<KeshMapImpact> keshMapImpact() const;
};

}  // namespace brannoc
