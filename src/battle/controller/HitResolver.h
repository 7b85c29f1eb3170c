/*
 * Declares the listener that settles bullet events for one battle; the bullet manager calls its
 * overrides, and the private helpers hold the steps that several of them share.
 */
#pragma once

#include <string_view>

#include "battle/interfaces/IBulletListener.h"

namespace brannoc::battle {

// A forward declaration is enough, as only a reference is kept here.
class BattleController;

/// Turns the bullet manager's reports into damage, craters, mines, turrets and triggered weapons, and shows them.
class HitResolver final : public IBulletListener {
public:
    // The battle is not owned and must outlive this object.
    explicit HitResolver(BattleController& battle) : _battle(battle) {}

    void onBulletHitTerrain(BulletController& bullet) override;
    void onBulletTerrainPenetrate(BulletController& bullet) override;
    void onBulletHitTank(BulletController& bullet, IShooterController& unit) override;
    void onBulletPassThroughTank(BulletController& bullet, IShooterController& unit) override;
    void onBulletAbsorbedByShield(BulletController& bullet, ShieldController& shield) override;
    void onBulletDestroyShield(ShieldController& shield) override;
    void onBulletHitBound(BulletController& bullet, FieldPoint position, int scaleX) override;
    void onBulletHitBullet(BulletController& bullet) override;
    void onTriggerWeapon(BulletController& bullet) override;
    void onSpawnTurret(BulletController& bullet) override;
    void onRequestHomingTarget(BulletController& missile) override;

private:
    // The direct hit is null when the bullet struck terrain.
    void detonate(const BulletController& bullet, const IShooterController* directHit);
    void plantMine(const BulletController& bullet);
    void showCriticalDamage(const BulletController& bullet, const IShooterController& unit);
    // Without a target the line names only the bullet and its owner.
    void logHit(std::string_view head, const BulletController& bullet, const IShooterController* target = nullptr);

    // The sole member: what an event changes is kept in the battle, not here.
    BattleController& _battle;
};

}  // namespace brannoc::battle
