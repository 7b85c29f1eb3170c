#pragma once

// How close the player is to being barred from battles for surrendering, or how long the bar lasts.

#include <cstdint>

namespace brannoc {

class TypedObject;

struct BattleAccess {
    /// From the surrender keys of an answer; those that it lacks read as 0.
    static BattleAccess read(const TypedObject& params);
    /// The same for a refused request, which stands for the starting limit and block length where it names none.
    static BattleAccess readRejection(const TypedObject& params);

    int consecutiveSurrenders = 0;
    int surrenderLimit = 3;
    int surrenderBlockMinutes = 30;
    /// Wall-clock milliseconds; 0 for no block.
    std::int64_t blockedUntil = 0;
    /// Seconds. Above 0 it wins over `blockedUntil`, since the two clocks may differ.
    int cooldownRemaining = 0;

    bool operator==(const BattleAccess&) const = default;
};

/// The minutes left of a battle block, as its texts write them: the seconds rounded up to whole minutes, at least 1.
int battleBlockMinutes(double seconds);

}  // namespace brannoc
