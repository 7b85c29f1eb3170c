#pragma once

// How close the player is to being barred from battles for surrendering, or how long the bar lasts.

#include <cstdint>

namespace brannoc {

class TypedObject;

struct BattleAccess {
    /// From the surrender keys of any answer; those that it lacks keep their defaults.
    static BattleAccess read(const TypedObject& params);

    int consecutiveSurrenders = 0;
    int surrenderLimit = 3;
    int surrenderBlockMinutes = 30;
    /// Wall-clock milliseconds; 0 for no block.
    std::int64_t blockedUntil = 0;
    /// Seconds. Above 0 it wins over `blockedUntil`, since the two clocks may differ.
    int cooldownRemaining = 0;
};

/// The minutes that the texts of a bar give for so many seconds of it: rounded up, and at least 1.
int minutesOfBar(double seconds);

}  // namespace brannoc
