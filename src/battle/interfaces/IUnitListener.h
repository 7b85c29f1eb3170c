#pragma once

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

class TankController;
class TurretController;

/// What happens to units that the rest of the battle has to answer.
class IUnitListener {
public:
    virtual ~IUnitListener() = default;

    /// A tank drives a step from this point; the angle points back along the ground.
    virtual void onTankMove(FieldPoint from, double backwardAngle) = 0;
    virtual void onKnockbackLand(TankController&) = 0;
    /// It has joined the dead tanks.
    virtual void onTankDie(TankController&) = 0;
    /// It leaves the battle right after this.
    virtual void onTurretDie(TurretController&) = 0;
};

}  // namespace brannoc::battle
