#pragma once

#include "battle/interfaces/IHomingTarget.h"

namespace brannoc::battle {

class TankController;

/// A unit, which fires and takes damage: a tank or a turret.
class IShooterController : public IHomingTarget {
public:
    virtual int battleID() const = 0;
    virtual FieldPoint position() const = 0;
    /// The centre of the circle that bullets hit.
    virtual FieldPoint collider() const = 0;
    virtual double bodyRadius() const = 0;

    virtual double health() const = 0;
    virtual int maxHealth() const = 0;
    /// The damage and healing of this shooting phase, shown on the bar but not yet part of the health.
    virtual double healthChange() const = 0;
    virtual void addHealthChange(double change) = 0;

    /// This unit as a tank, or null for a turret.
    virtual TankController* asTank() { return nullptr; }

    double projectedHealth() const { return health() + healthChange(); }
    bool isProjectedAlive() const { return projectedHealth() > 0; }
    /// The health that the unit would have if the pending change were committed now.
    double predictedHealth() const { return clampHealth(projectedHealth()); }

protected:
    double clampHealth(double value) const { return value < 0 ? 0 : value > maxHealth() ? maxHealth() : value; }
};

/// A bullet's first touch of a unit, at a fraction of its step.
struct UnitContact {
    IShooterController* unit = nullptr;
    double time = 0;
};

}  // namespace brannoc::battle
