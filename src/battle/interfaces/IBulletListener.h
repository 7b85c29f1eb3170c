#pragma once

#include "battle/model/Battlefield.h"

namespace brannoc::battle {

class BulletController;
class IShooterController;
class ShieldController;

/// What the bullet manager reports in the middle of its tick, while the bullet is still where it hit.
class IBulletListener {
public:
    virtual ~IBulletListener() = default;

    /// The bullet goes off, on the ground or anywhere else.
    virtual void onBulletHitTerrain(BulletController&) = 0;
    virtual void onBulletTerrainPenetrate(BulletController&) = 0;
    /// For these two, the unit has already taken the bullet's full damage.
    virtual void onBulletHitTank(BulletController&, IShooterController&) = 0;
    virtual void onBulletPassThroughTank(BulletController&, IShooterController&) = 0;
    virtual void onBulletAbsorbedByShield(BulletController&, ShieldController&) = 0;
    virtual void onBulletDestroyShield(ShieldController&) = 0;
    /// At the point of the side it met, before it bounces off or is gone.
    virtual void onBulletHitBound(BulletController&, FieldPoint, int scaleX) = 0;
    /// Once for each of the two.
    virtual void onBulletHitBullet(BulletController&) = 0;
    virtual void onTriggerWeapon(BulletController&) = 0;
    virtual void onSpawnTurret(BulletController&) = 0;
    virtual void onRequestHomingTarget(BulletController&) = 0;
};

}  // namespace brannoc::battle
