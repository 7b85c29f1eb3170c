#pragma once

#include <string>

// The cards that a player brings to a battle.
namespace brannoc::battle {

struct PartChoice {
    std::string id;
    int level = 1;
    std::string skin = "default";
};

struct TankParts {
    PartChoice base;
    PartChoice cannon;
    PartChoice hero;
};

struct WeaponChoice {
    std::string id;
    int level = 1;

    bool operator==(const WeaponChoice&) const = default;
};

}  // namespace brannoc::battle
