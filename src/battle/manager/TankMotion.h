#pragma once

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

class BulletController;
class IUnitListener;
class TankController;
class TankManager;
class TerrainModel;

/// A usable tick length in seconds: 1/60 for nonsense, and at most 1/15.
double sanitizeMovementDt(double dt);

/// Throws a tank that a bullet has hit directly.
void applyKnockbackOnHit(const BulletController& bullet, TankController& tank, const TerrainModel& terrain);

/// The units' tick: tanks drive or fly, and everything settles on ground that has changed.
/// A movement budget is the distance that the same driving would have covered on flat ground.
class TankMotion {
public:
    TankMotion(TankManager& tanks, IUnitListener& listener) : _tanks(tanks), _listener(listener) {}

    /// Tanks drive for `dt` seconds, but the local player's for `ownerMovementDt` if that is a number.
    void update(double dt, double ownerMovementDt);
    /// The tick without driving.
    void updateForShootingPhase();

    /// One step toward the tank's target x. Gives the budget used.
    double drive(TankController& tank, double seconds);
    /// What the local player's tank used in the last `update`.
    double myConsumedMovementBudget() const { return _myConsumedMovementBudget; }

private:
    void tickTanks();
    double slopeMultiplier(const TankController& tank, double signedDistance) const;
    void stepAlongSurface(TankController& tank, double signedDistance);
    void stepKnockback(TankController& tank);

    TankManager& _tanks;
    IUnitListener& _listener;
    double _myConsumedMovementBudget = 0;
};

}  // namespace brannoc::battle
