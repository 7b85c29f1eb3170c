#pragma once

#include <string_view>

#include "battle/model/WeaponProperties.h"

namespace brannoc::battle {

class BulletController;
class BulletTrace;
class IBulletListener;
class IShooterController;
class ShieldController;
class ShieldSet;
class TankManager;

/// What a bullet does about a contact, by the reactions in its properties. A bullet that ends is destroyed before it is
/// reported, so that a report which throws cannot make it go off twice; the bullet manager then drops it.
class BulletReactions {
public:
    BulletReactions(const TankManager& units, ShieldSet& shields, IBulletListener& listener, BulletTrace& trace)
        : _units(units), _shields(shields), _listener(listener), _trace(trace) {}

    /// The bullet is inside the ground, having come from `from`.
    void handleTerrainContact(BulletController& bullet, bool wasInTerrain, FieldPoint from);
    /// The knockback, and then the reaction.
    void hitUnit(BulletController& bullet, IShooterController& unit);
    void hitShield(BulletController& bullet, ShieldController& shield);
    void hitBullet(BulletController& bullet, BulletController& other);
    /// Explodes where it is and sets off its trigger weapon, if it has one.
    void fireTriggerWeapon(BulletController& bullet);

private:
    void penetrateAsOwl(BulletController& bullet, bool wasInTerrain);
    void bounceOffTerrain(BulletController& bullet, FieldPoint from);
    void enterTerrain(BulletController& bullet);
    void dive(BulletController& bullet);
    void reactToBullet(BulletController& bullet, const BulletController& other);
    void explode(BulletController& bullet);
    /// The reactions that mean the same whatever was hit.
    void triggerOrSpawn(BulletController& bullet, Reaction reaction, std::string_view table);

    const TankManager& _units;
    ShieldSet& _shields;
    IBulletListener& _listener;
    BulletTrace& _trace;
};

}  // namespace brannoc::battle
