#pragma once

#include <string_view>
#include <utility>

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
    /// Every bullet ends here, so the manager need look for ended ones in its list only after this was called.
    void destroy(BulletController& bullet);
    /// Whether a bullet has ended since the last call.
    bool takeDestroyed() { return std::exchange(_hasDestroyed, false); }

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
    bool _hasDestroyed = false;
};

}  // namespace brannoc::battle
