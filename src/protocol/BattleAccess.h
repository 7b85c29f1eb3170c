#pragma once

// How close a player is to being barred from battles for surrendering, or how long the bar lasts, and a surrender as
// the room tells it. The server writes the standing into the player's stats, a surrender's notice and the refusal of
// a search that the bar stops; the client reads it back through the pairs below.

#include <cstdint>

namespace brannoc {

class TypedObject;

struct BattleAccess {
    bool operator==(const BattleAccess&) const = default;

    int consecutiveSurrenders = 0;
    int surrenderLimit = 3;
    int surrenderBlockMinutes = 30;
    /// Wall-clock milliseconds; 0 for no block.
    std::int64_t blockedUntil = 0;
    /// Seconds. Above 0 it wins over `blockedUntil`, since the two clocks may differ.
    int cooldownRemaining = 0;
};

/// A player has given up a battle: the standing that it leaves, and whether it counted against it.
struct BattleSurrender {
    bool operator==(const BattleSurrender&) const = default;

    int userID = 0;
    BattleAccess battleAccess;
    bool penaltyApplied = false;
};

TypedObject battleAccessDocument(const BattleAccess& access);
/// Whether an answer tells the bar at all, as a refusal may.
bool carriesBattleAccess(const TypedObject& params);
/// The fields that it lacks read as 0.
BattleAccess readBattleAccess(const TypedObject& params);
/// The same for a refused request, which stands for the starting limit and block length where it names none.
BattleAccess readBattleAccessRefusal(const TypedObject& params);

TypedObject battleSurrenderDocument(const BattleSurrender& surrender);
BattleSurrender readBattleSurrender(const TypedObject& params);

}  // namespace brannoc
