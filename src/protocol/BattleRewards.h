#pragma once

// What a finished battle gives, as the last state's actions carry it: each player's score, health and gains, and the
// chests won. The server writes it and the client reads it, from the room or from a stored battle, through the pair
// below; the winner goes beside it, after what other features add to the actions.

#include "platform/net/TypedObject.h"

#include <optional>
#include <vector>

namespace brannoc {

class Value;

/// One player's line of the result.
struct BattleGain {
    bool operator==(const BattleGain&) const = default;

    int playerID = 0;
    int score = 0;
    /// What is left of the tank's health, rounded up.
    int hp = 0;
    int coins = 0;
    /// Gained, or lost.
    int medals = 0;
};

/// A chest that a player won, and the slot that it went to.
struct WonChest {
    bool operator==(const WonChest&) const = default;

    int userID = 0;
    int chestID = 0;
    int slotIndex = 0;
};

struct BattleRewards {
    bool operator==(const BattleRewards&) const = default;

    std::vector<BattleGain> gains;
    std::vector<WonChest> chests;
};

TypedObject battleRewardsDocument(const BattleRewards& rewards);
/// What a list lacks reads as none, a field that a line lacks as 0.
BattleRewards readBattleRewards(const Value& actions);

/// The winning team's index, or -1 for a draw, as the actions name it.
TypedObject winnerDocument(int team);
/// None where the actions name no winner.
std::optional<int> readWinner(const Value& actions);

}  // namespace brannoc
