/*
 * Carries out what happens when a bullet meets ground, a unit, a shield, the bounds or another
 * bullet, and when it asks for a follow-up weapon, a turret or a homing target. Hits on ground and
 * units share one blast routine that deals damage, digs the crater, shows the explosion and tells
 * the battle's listener. The other cases skip that routine and do only their own part. Logs and
 * diagnostic events are written along the way, mostly behind a check that somebody wants them, and
 * do not steer the outcome.
 */
#include "battle/controller/HitResolver.h"

#include "battle/controller/BattleContext.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/Craters.h"
#include "battle/controller/ShootingLog.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/manager/BulletManager.h"
#include "battle/manager/Damage.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/ShrapnelPool.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/Targeting.h"
#include "platform/core/Value.h"

namespace brannoc::battle {
namespace {

constexpr std::uint32_t TERRAIN_HIT_COLOR = 0x22987A;
constexpr std::uint32_t UNIT_HIT_COLOR = 0xFFFF2222;
constexpr std::uint32_t BULLET_HIT_COLOR = 0x55FFFF00;

/// This turret fires in the phase that spawns it.
constexpr char EAGER_TURRET_ID[] = "turretUFO";

// The effect is sized by the destruction range, not the damage range, and takes the horizontal
// velocity along.
HitEffect effectOf(const BulletController& bullet) {
    const WeaponElementPropBullet& properties = bullet.properties();
    return {bullet.position(), properties.destructionRange, bullet.model().velocity().x, properties.heroBuffEffectKey};
}

Value describeHit(const BulletController& bullet) {
    return Value::object({{"ownerId", bullet.ownerID()},
                          {"weapon", bullet.weaponID()},
                          {"x", bullet.position().x},
                          {"y", bullet.position().y}});
}

// Extends describeHit, so blast events carry the same owner, weapon and position keys as plain
// hits.
Value describeBlast(const BulletController& bullet) {
    return describeHit(bullet)
        .set("maxDamage", bullet.properties().maxDamage)
        .set("damageRange", bullet.properties().damageRange);
}

}  // namespace

// The units are damaged before the crater is dug, so the blast is worked out against the ground as
// it was when the bullet struck. A null directHit means that the bullet met only terrain; the
// pointer also picks the colour of the explosion.
void HitResolver::detonate(const BulletController& bullet, const IShooterController* directHit) {
    BattleContext& context = _battle.context();
    damageUnitsInRange(_battle.units(), bullet, directHit);
    _battle.craters().explodeTerrain(bullet.position(), bullet.properties());
    context.playOneOf(bullet.properties().audioExplode);
    context.presenter().addExplosionEffect(effectOf(bullet), directHit ? UNIT_HIT_COLOR : TERRAIN_HIT_COLOR);
    context.listener().onImpact(bullet);
}

void HitResolver::onBulletHitTerrain(BulletController& bullet) {
    // A mine layer stops here: it neither hurts anybody nor digs a crater on landing, because
    // detonate is not reached.
    if (bullet.properties().onHitTerrain == Reaction::PlantMine)
        return plantMine(bullet);
    logHit("bulletHitTerrain", bullet);
    detonate(bullet, nullptr);
    if (_battle.context().wantsDiagnostics()) {
        _battle.context().emitDiagnosticEvent(
            "bullet_hit_terrain", describeBlast(bullet).set("destructionRange", bullet.properties().destructionRange));
    }
}

void HitResolver::plantMine(const BulletController& bullet) {
    BattleContext& context = _battle.context();
    MineModel mine{.ownerID = bullet.ownerID(), .teamID = bullet.teamID(), .position = bullet.position()};
    mine.radius = bullet.radius();
    // Only the Blast part of the bullet's properties goes into the mine.
    mine.properties = static_cast<const Blast&>(bullet.properties());
    if (!bullet.properties().mineGraphicName.empty())
        mine.graphicName = bullet.properties().mineGraphicName;
    // Weapon and level are read from what the owner holds at this moment. If no tank has the
    // owner's id, the mine keeps the model's defaults.
    if (const TankController* owner = _battle.units().getTankByID(bullet.ownerID())) {
        mine.weaponID = owner->weapon().id;
        mine.level = owner->weapon().level;
    }

    // The local mine has been moved from after this call, so the log below reads the planted one.
    const MineModel& planted = _battle.mines().addMine(std::move(mine));
    if (context.log().isEnabled()) {
        LogLine line("minePlacedPotential");
        line.add("ownerID", planted.ownerID).add("teamID", planted.teamID).add("", planted.position, F3);
        context.log().write(line.add("weaponID", planted.weaponID));
    }
    context.playVariantOf("sfx_mine_plant", 2);
    // Planting counts as an impact for the listener, though nothing has exploded.
    context.listener().onImpact(bullet);
}

void HitResolver::onBulletTerrainPenetrate(BulletController& bullet) {
    // Just shrapnel is added for a bullet that bores on; the crater and the impact come if it
    // later detonates.
    _battle.shrapnel().addTerrainPenetrationShrapnel(bullet.position(), bullet.model().velocity().x);
}

void HitResolver::onBulletHitTank(BulletController& bullet, IShooterController& unit) {
    BattleContext& context = _battle.context();
    logHit("bulletHitTank", bullet, &unit);
    detonate(bullet, &unit);
    context.playVariantOf("sfx_tank_hit", 5);
    showCriticalDamage(bullet, unit);
    if (!context.wantsDiagnostics())
        return;
    // Put together after the blast, so the health change and projected health are those that hold
    // once detonate has run.
    Value hit = describeBlast(bullet);
    hit.set("targetId", unit.battleID())
        .set("targetHealth", unit.health())
        .set("targetHealthChange", unit.healthChange());
    context.emitDiagnosticEvent("bullet_hit_tank", hit.set("targetProjectedHealth", unit.projectedHealth()));
}

// The bullet flies on, so this shows the critical hit without a detonation, a crater or an impact
// report.
void HitResolver::onBulletPassThroughTank(BulletController& bullet, IShooterController& unit) {
    showCriticalDamage(bullet, unit);
}

void HitResolver::showCriticalDamage(const BulletController& bullet, const IShooterController& unit) {
    BattleContext& context = _battle.context();
    context.presenter().showCriticalDamageIcon(bullet.position());
    // The icon appears for anybody's bullet, the skeleton only when the local player's own bullet
    // strikes another team.
    if (bullet.ownerID() == context.myDatabaseID() && bullet.teamID() != unit.teamID())
        context.presenter().showCriticalDamageSkeleton();
}

void HitResolver::onBulletAbsorbedByShield(BulletController& bullet, ShieldController& shield) {
    BattleContext& context = _battle.context();
    const double maxDamage = bullet.properties().maxDamage;
    const double healRatio = shield.properties().healRatio;
    context.addAbsorbEffect(effectOf(bullet), _battle.units().isMyTeam(shield.tank().teamID()));
    // The heal is a share of the bullet's full maximum damage, whatever its distance: 40 at a
    // ratio of 0.5 gives 20. It goes to the tank that carries the shield.
    shield.tank().addHealthChange(maxDamage * healRatio);
    context.listener().onShielded(bullet);
    // A swallowed bullet is reported twice, first as shielded and then as an impact, since it ends
    // here without passing through detonate.
    context.listener().onImpact(bullet);
    if (!context.wantsDiagnostics())
        return;
    context.emitDiagnosticEvent("bullet_absorbed_by_shield", Value::object({{"ownerId", bullet.ownerID()},
                                                                            {"shieldOwnerId", shield.ownerID()},
                                                                            {"weapon", bullet.weaponID()},
                                                                            {"maxDamage", maxDamage},
                                                                            {"healRatio", healRatio}}));
}

void HitResolver::onBulletDestroyShield(ShieldController& shield) {
    BattleContext& context = _battle.context();
    // Sound and fragments are all that is done here, so a silent presenter can skip the lot
    // without changing the battle.
    if (context.presenter().isSilent())
        return;
    context.playOneOf(shield.properties().audioExplode);
    context.presenter().addShieldDestruction(shield.properties(), shield.model());
}

void HitResolver::onBulletHitBound(BulletController& bullet, FieldPoint position, int scaleX) {
    BattleContext& context = _battle.context();
    if (context.wantsDiagnostics()) {
        context.emitDiagnosticEvent("bullet_hit_bound",
                                    Value::object({{"x", position.x}, {"y", position.y}, {"scaleX", scaleX}}));
    }
    if (context.log().isEnabled())
        context.log().write(LogLine("bulletHitBound").add("", position, F3).add("scaleX", scaleX, F3));
    context.presenter().onBulletHitBound(position, scaleX);
    // The listener hears of a bullet leaving only when no bounce is left; earlier contacts with
    // the bounds are merely shown.
    if (!bullet.hasBouncesLeft())
        context.listener().onLeftField(bullet, position);
}

// Bullets that meet do no damage and dig no crater here. The listener gets a collision and not an
// impact.
void HitResolver::onBulletHitBullet(BulletController& bullet) {
    BattleContext& context = _battle.context();
    if (context.wantsDiagnostics())
        context.emitDiagnosticEvent("bullet_hit_bullet", describeHit(bullet));
    logHit("bulletHitBullet", bullet);
    context.playVariantOf("sfx_explode_small", 3);
    context.presenter().addExplosionEffect(effectOf(bullet), BULLET_HIT_COLOR);
    context.listener().onCollision(bullet);
}

void HitResolver::onTriggerWeapon(BulletController& bullet) {
    const std::string& weaponID = bullet.properties().triggerWeapon;
    if (weaponID.empty())
        return;
    // Logged before the weapon is added, so the queue appears as it stood at the request.
    ShootingLog::triggerWeaponRequest(_battle.context().log(), bullet, _battle.shooting().queuedWeapons());
    // The new weapon takes over the level of the weapon behind this bullet, along with its team,
    // position, angle and speed.
    _battle.shooting().addTriggerWeapon(
        bullet.ownerID(), {weaponID, bullet.sourceWeaponLevel()},
        {bullet.teamID(), bullet.position(), bullet.model().angle(), bullet.model().speed()});
}

void HitResolver::onSpawnTurret(BulletController& bullet) {
    const std::string& turretID = bullet.properties().spawnTurret;
    if (turretID.empty())
        return;
    BattleLog& log = _battle.context().log();
    // Shared by both log lines, so that a request and the turret made from it can be matched by
    // the same fields.
    const auto addOwner = [&](LogLine line) {
        return line.add("turretID", turretID).add("ownerID", bullet.ownerID()).add("teamID", bullet.teamID());
    };
    if (log.isEnabled()) {
        LogLine line = addOwner(LogLine("spawnTurretRequest")).add("source", bullet.position(), F3);
        log.write(line.add("sourceAngle", bullet.model().angle(), F3).add("sourceSpeed", bullet.model().speed(), F3));
    }

    TurretController* turret = _battle.units().addTurret(
        {turretID, bullet.ownerID(), bullet.teamID(), bullet.position(), bullet.sourceWeaponLevel()});
    // No turret may come of the request; the log then holds the request line without a created
    // line.
    if (!turret)
        return;
    if (log.isEnabled()) {
        LogLine line = addOwner(LogLine("spawnTurretCreated").add("turretBattleID", turret->battleID()));
        log.write(line.add("turret", turret->position(), F3).add("groundOffset", turret->scheme().groundOffset, F3));
    }
    // Aimed before its weapon can be added below, so that an eager turret has its aim by the time
    // it is told to fire.
    aimTurretAtNearestEnemy(_battle.units(), *turret);
    if (turretID == EAGER_TURRET_ID) {
        // The weapon is added by hand on the next line, and the flag is there to keep the next
        // automatic add from doing it again.
        turret->weapon().skipNextTurretAutoAdd = true;
        _battle.shooting().addTurretWeapon(*turret);
    }
}

void HitResolver::onRequestHomingTarget(BulletController& missile) {
    // An enemy bullet that can be homed on goes before any unit. If neither is found, the
    // missile's target is left as it was, and the null is still passed to the log.
    const IHomingTarget* target = _battle.bullets().getFirstEnemyHomingTargetBullet(missile.teamID());
    if (!target)
        target = getFirstEnemyUnit(_battle.units(), missile.teamID());
    ShootingLog::homingTarget(_battle.context().log(), missile, target);
    if (target)
        missile.model().setHomingTarget(*target);
}

void HitResolver::logHit(std::string_view head, const BulletController& bullet, const IShooterController* target) {
    BattleLog& log = _battle.context().log();
    if (!log.isEnabled())
        return;
    LogLine line = LogLine(head).add("ownerID", bullet.ownerID());
    // The target's id appears only for direct hits, so a terrain or bullet line has no such field.
    if (target)
        line.add("targetID", target->battleID());
    line.add("weapon", bullet.weaponID()).add("", bullet.position(), F6);
    line.add("angle", bullet.model().angle(), F6).add("speed", bullet.model().speed(), F6);
    log.write(line.add("range", bullet.properties().destructionRange));
}

}  // namespace brannoc::battle
