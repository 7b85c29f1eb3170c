#pragma once

#include <optional>
#include <string>

#include "battle/model/WeaponProperties.h"

namespace brannoc::battle {

inline constexpr char DEFAULT_MINE_GRAPHIC[] = "bullet_balls_green_medium";

/// A mine in the ground. The server's lists of mines hold the same record.
struct MineModel {
    int battleID = -1;
    int ownerID = 0;
    int teamID = 0;
    std::string weaponID = "mine";
    int level = 1;
    FieldPoint position;  ///< under the surface
    double radius = 10;   ///< within which a tank sets it off
    std::string graphicName = DEFAULT_MINE_GRAPHIC;
    std::optional<Blast> properties;  ///< it cannot explode without them
    bool predictedTriggered = false;  ///< a live tank stands on it
};

}  // namespace brannoc::battle
