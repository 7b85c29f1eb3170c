/*
 * Turns a bullet's contact with the ground, a unit, a shield or another bullet into its
 * consequences. The contact's entry method picks a reaction, from the bullet's properties or from
 * the shield, and branches on it; Trigger and Spawn mean the same for every contact and meet in
 * triggerOrSpawn. A bullet is ended through destroy, which also raises the flag that takeDestroyed
 * reads and clears. Craters, spawned turrets and further weapons are not made here but reported to
 * the listener.
 */
#include "battle/manager/BulletReactions.h"

#include "battle/controller/BattleContext.h"
#include "battle/controller/BulletController.h"
#include "battle/interfaces/IBulletListener.h"
#include "battle/manager/BulletTrace.h"
#include "battle/manager/Damage.h"
#include "battle/manager/ShieldSet.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/TankMotion.h"

namespace brannoc::battle {

// The order of the tests matters. Owl penetration comes before bouncing, and both act on each tick
// spent in the ground, while the last branch acts only on entry: a plain bullet that stays inside
// for three ticks reacts on the first alone.
void BulletReactions::handleTerrainContact(BulletController& bullet, bool wasInTerrain, FieldPoint from) {
    bullet.hitFlagTerrain = true;
    if (bullet.hasOwlTerrainPenetration()) {
        penetrateAsOwl(bullet, wasInTerrain);
    } else if (bullet.properties().bouncesOffTerrain()) {
        bounceOffTerrain(bullet, from);
    } else if (!wasInTerrain) {
        enterTerrain(bullet);
    }
}

void BulletReactions::penetrateAsOwl(BulletController& bullet, bool wasInTerrain) {
    if (!wasInTerrain)
        _listener.onBulletTerrainPenetrate(bullet);
    // While this returns true the bullet flies on through the ground without a reaction.
    // Afterwards the reaction runs although the bullet has long been inside, which the plain path
    // would not allow.
    if (bullet.consumeOwlTerrainPenetrationFrame())
        return;
    if (bullet.properties().onHitTerrain == Reaction::Bounce) {
        _trace.terrainCollision(bullet, "owlExplode");
        explode(bullet);
    } else {
        enterTerrain(bullet);
    }
}

void BulletReactions::bounceOffTerrain(BulletController& bullet, FieldPoint from) {
    const Reaction reaction = bullet.properties().onHitTerrain;
    _trace.terrainCollision(bullet, lettersOf(reaction));
    if (!bullet.hasBouncesLeft())
        return explode(bullet);

    // It bounces off the ground as it was before its own crater.
    const TerrainContact contact = _units.terrain().findFirstSurfaceContact(from, bullet.position());
    // This reports a hit without destroying the bullet, so the listener gets an explosion from a
    // bullet that goes on to bounce.
    if (reaction == Reaction::ExplodeAndBounce)
        _listener.onBulletHitTerrain(bullet);
    if (bullet.bounceOffTerrain(contact, _units.terrain()))
        _units.context().playVariantOf("sfx_stone_hit", 3);
}

// Trigger and Spawn arrive at the default. A reaction that triggerOrSpawn does not know either is
// only logged, and the bullet flies on.
void BulletReactions::enterTerrain(BulletController& bullet) {
    const Reaction reaction = bullet.properties().onHitTerrain;
    _trace.terrainCollision(bullet, lettersOf(reaction));
    switch (reaction) {
        case Reaction::Explode:
        case Reaction::PlantMine: return explode(bullet);
        case Reaction::Ignore: return _listener.onBulletTerrainPenetrate(bullet);
        case Reaction::Dive: return dive(bullet);
        default: return triggerOrSpawn(bullet, reaction, "onHitTerrain");
    }
}

void BulletReactions::dive(BulletController& bullet) {
    if (!bullet.hasDivesLeft())
        return explode(bullet);
    // The listener is told first, so it still sees the dive count and the gravity from before this
    // dive.
    _listener.onBulletTerrainPenetrate(bullet);
    bullet.consumeTerrainDive();
    bullet.model().reverseGravity();
}

void BulletReactions::hitUnit(BulletController& bullet, IShooterController& unit) {
    const Reaction reaction = bullet.properties().onHitTank;
    if (reaction == Reaction::Ignore)
        return;
    if (TankController* tank = unit.asTank())
        applyKnockbackOnHit(bullet, *tank, _units.terrain());
    // Trigger and Spawn leave here, after the knockback but before the direct damage: what they do
    // to the unit comes from the explosion and whatever follows it.
    if (reaction != Reaction::Destroy && reaction != Reaction::PassThrough)
        return triggerOrSpawn(bullet, reaction, "onHitTank");

    // A direct hit deals the whole maxDamage, without any falloff. With PassThrough the bullet is
    // not ended and can go on to hit others.
    dealDamage(_units, bullet.ownerID(), unit, bullet.properties().maxDamage);
    if (reaction == Reaction::PassThrough)
        return _listener.onBulletPassThroughTank(bullet, unit);

    // The crater may set off a mine that kills the turret which was hit.
    const auto keptAlive = unit.shared_from_this();
    destroy(bullet);
    _listener.onBulletHitTank(bullet, unit);
}

// The shield, not this method, works out the reaction. Explode here means absorbed, so the
// listener hears of the absorption and not of a terrain hit.
void BulletReactions::hitShield(BulletController& bullet, ShieldController& shield) {
    const Reaction reaction = shield.resolveOnHitShieldMethod(bullet);
    if (reaction == Reaction::Explode) {
        _listener.onBulletAbsorbedByShield(bullet, shield);
        destroy(bullet);
    } else if (reaction == Reaction::Destroy) {
        // Reported while the shield is still in its set. The bullet is not ended by this branch.
        _listener.onBulletDestroyShield(shield);
        _shields.remove(shield);
    } else if (reaction != Reaction::Ignore) {
        triggerOrSpawn(bullet, reaction, "onHitShield");
    }
}

// Both hits are reported before either bullet reacts, and each reaction looks only at the other's
// properties, so the first one's end does not change the second's fate. Explode against Ignore
// ends the first alone; Ignore against Ignore ends both.
void BulletReactions::hitBullet(BulletController& bullet, BulletController& other) {
    _listener.onBulletHitBullet(bullet);
    _listener.onBulletHitBullet(other);
    reactToBullet(bullet, other);
    reactToBullet(other, bullet);
}

void BulletReactions::reactToBullet(BulletController& bullet, const BulletController& other) {
    const Reaction reaction = bullet.properties().onHitBullet;
    if (reaction == Reaction::Explode) {
        // Only destroy, not explode: hitBullet has already reported the hit.
        destroy(bullet);
    } else if (reaction == Reaction::Ignore) {
        // Two that would each survive the other cancel out.
        if (other.properties().onHitBullet == Reaction::Ignore)
            destroy(bullet);
    } else {
        triggerOrSpawn(bullet, reaction, "onHitBullet");
    }
}

void BulletReactions::destroy(BulletController& bullet) {
    bullet.destroy();
    _hasDestroyed = true;
}

// Also reached from hits on units, shields and bullets through triggerOrSpawn, so
// onBulletHitTerrain serves as the report of an explosion in general.
void BulletReactions::explode(BulletController& bullet) {
    destroy(bullet);
    _listener.onBulletHitTerrain(bullet);
}

void BulletReactions::fireTriggerWeapon(BulletController& bullet) {
    // Traced before the explosion, so that the line holds the bullet's state at the contact. The
    // explosion then comes before the trigger weapon's own effects.
    _trace.triggerWeaponDispatch(bullet);
    explode(bullet);
    _listener.onTriggerWeapon(bullet);
}

void BulletReactions::triggerOrSpawn(BulletController& bullet, Reaction reaction, std::string_view table) {
    if (reaction == Reaction::Trigger) {
        fireTriggerWeapon(bullet);
    } else if (reaction == Reaction::Spawn) {
        explode(bullet);
        _listener.onSpawnTurret(bullet);
    } else {
        _units.context().log().print(concat(table, " | No function found for key: ", lettersOf(reaction)));
    }
}

}  // namespace brannoc::battle
