#pragma once

// The server's own rules of battle, from data/battles.json, and how well its bots aim, from data/bots.json.

#include <map>
#include <string>
#include <vector>

#include "localserver/frame/Types.h"

namespace brannoc {
class Value;
}

namespace brannoc::localserver {

struct GameMode {
    int seats() const;

    std::string id;
    std::vector<int> teamSizes;
    Millis timeLimit = 0;
    int winMedals = 0;
    double lossShare = 1;  // of a duel's loss: it is smaller where most players lose
    // For the first team's only player, where that one stands against many.
    int giantHealth = 1;
    int giantEnergyPerTurn = 0;
};

/// How far a bot's shots fall from its mark, in pixels: a standard deviation at a long range, before it has found the
/// range. The spread narrows from the novice's to the master's with skill, and by `rangingGain` with every shot at a
/// target that stands still, up to `mostRangingShots`, but never below `leastSpread`.
struct BotAim {
    double noviceSpread = 0;
    double masterSpread = 0;
    double leastSpread = 0;
    double rangingGain = 1;
    int mostRangingShots = 0;
    /// A novice's spread grows by this share for each share of full health that it leads its target by, and less
    /// so with skill, until `easesUntilSkill`.
    double noviceLeadSpread = 0;
    double easesUntilSkill = 1;
    /// In degrees: a bot below `elevationsUntilSkill` takes one of these for a battle, and prefers aims at it to
    /// others that are as good.
    std::vector<double> elevations;
    double elevationsUntilSkill = 0;
};

struct BattleSettings {
    BattleSettings(const Value& document, const Value& bots);

    /// Null for a mode that has no teams of its own.
    const GameMode* findMode(std::string_view id) const;

    // As the players see them.
    Millis readyTime;
    Millis movingTime;
    Millis aimingTime;
    Millis scoringTime;

    int handSize;
    int startEnergy;
    int energyPerTurn;
    int maxEnergy;
    int maxFuel;
    int fuelPerTurn;
    double fuelPerSecond;

    int winCoins;
    int winCoinsPerArena;
    int otherCoins;
    int winXp;
    int otherXp;
    int lossMedalsPerArena;
    int maxLossMedals;

    std::map<std::string, GameMode, std::less<>> modes;
    BotAim botAim;
};

}  // namespace brannoc::localserver
