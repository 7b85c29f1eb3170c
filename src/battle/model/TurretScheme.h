#pragma once

#include <string>

#include "battle/model/Battlefield.h"

namespace brannoc {
class Value;
}

namespace brannoc::battle {

/// A kind of turret at the level of the weapon that spawned it.
struct TurretScheme {
    struct Image {
        std::string graphicName;
        FieldPoint pivot;
    };

    explicit TurretScheme(const Value& record);

    std::string id;
    std::string category;  ///< names its spawn sound; an "air" turret bobs
    std::string weaponID;
    int level = 0;
    int health = 0;
    double powerFactor = UNSET;
    double groundOffset = UNSET;  ///< its height above the surface
    double bodyRadius = UNSET;
    int cannonLength = 0;
    Image backImage;
    Image cannonImage;
    Image frontImage;
};

}  // namespace brannoc::battle
