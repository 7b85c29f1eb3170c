#pragma once

/// The figures of a tank that the lobby shows beside its parts, and which way each of them is better.

#include "battle/model/TankScheme.h"

namespace brannoc {

struct TankFigure {
    const char* nameKey;
    const char* iconName;
    bool smallerIsBetter;
    double (*read)(const battle::TankScheme&);
};

inline constexpr TankFigure TANK_FIGURES[] = {
    {"param_size", "prop_icon_radius", true, [](const battle::TankScheme& tank) -> double { return tank.radius(); }},
    {"param_shoot_power", "prop_icon_powerFactor", false,
     [](const battle::TankScheme& tank) { return tank.cannonScheme.powerFactor; }},
    {"param_speed", "prop_icon_speed", false, [](const battle::TankScheme& tank) { return tank.baseScheme.speed; }},
    {"param_health", "prop_icon_health", false, [](const battle::TankScheme& tank) -> double { return tank.health(); }},
};

}  // namespace brannoc
