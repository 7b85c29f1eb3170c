#pragma once

#include <memory>

#include "battle/model/BattleRecords.h"
#include "battle/model/TurretScheme.h"
#include "battle/model/Weapon.h"

namespace brannoc::battle {

/// The whole state of one turret; a copy of it is a checkpoint.
struct TurretModel {
    int battleID = 0;
    int ownerID = 0;
    int teamID = 0;
    std::shared_ptr<const TurretScheme> scheme;

    FieldPoint position;
    Aim aim;  ///< its power may exceed 1
    Weapon weapon;
    double health = 0;
    double healthChange = 0;
};

}  // namespace brannoc::battle
