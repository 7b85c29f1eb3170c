#pragma once

// The server's own rules of battle, from data/battles.json.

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

struct BattleSettings {
    explicit BattleSettings(const Value& document);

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
    int lossMedalsPerArena;
    int maxLossMedals;

    std::map<std::string, GameMode, std::less<>> modes;
};

}  // namespace brannoc::localserver
