/*
 * Hurts units in two stages. Direct hits and blasts end in dealDamage, which only adds a pending
 * change and tells the listener; the apply functions later turn projected health into real health
 * and take out the dead. Bullets and mines share one path for blasts and differ in how the owner
 * is treated and in whether a unit is left out.
 */
#include "battle/manager/Damage.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/BattleContext.h"
#include "battle/controller/BulletController.h"
#include "battle/manager/TankManager.h"
#include "battle/model/MineModel.h"

namespace brannoc::battle {
namespace {

constexpr double TURRET_LIFE_IN_PHASES = 3;

// Holds only a reference to the blast, so it must not outlive the bullet or mine that lent it.
struct Explosion {
    FieldPoint centre;
    double sourceRadius;
    const Blast& blast;
    int ownerID;
    int teamID;
    bool hurtsOwner;  ///< by the cannon's own measure, with or without friendly fire
};

// Damage falls in a straight line from the centre to the reach. With a range of 80, a body radius
// of 15 and a source radius of 5 the reach is 100, so at distance 25 a blast of 40 deals 30. At
// exactly 100 it deals 0, which is still reported.
void damageUnit(const TankManager& units, const Explosion& explosion, IShooterController& unit) {
    const double distance = length(unit.collider() - explosion.centre);
    const double reach = explosion.blast.effectiveDamageRange() + unit.bodyRadius() + explosion.sourceRadius;
    // The test for a positive reach guards the division below. Written as a negation, it also
    // turns away a distance that is not a number.
    if (!(distance <= reach && reach > 0))
        return;

    double damage = explosion.blast.maxDamage * (1 - distance / reach);
    const TankController* tank = unit.asTank();
    // Tested before the team, so a bullet's owner is hurt even without friendly fire. A mine's
    // owner, and the owner's turrets, fall under the team rule instead. The multiplier is held at
    // zero or more, so it cannot heal.
    if (tank && explosion.hurtsOwner && tank->battleID() == explosion.ownerID) {
        damage *= std::max(0.0, tank->scheme().cannonScheme.selfDamageMultiplier);
    } else if (unit.teamID() == explosion.teamID && !units.context().rules().hasFriendlyFire) {
        return;
    }
    dealDamage(units, explosion.ownerID, unit, damage);
}

// The lists are walked directly, so nothing that onDamage sets off may add or remove units. A null
// exception spares nobody.
void damageUnits(const TankManager& units, const Explosion& explosion, const IShooterController* except) {
    for (TankController* tank : units.tanks()) {
        if (tank != except)
            damageUnit(units, explosion, *tank);
    }
    for (const auto& turret : units.turrets()) {
        if (turret.get() != except)
            damageUnit(units, explosion, *turret);
    }
}

}  // namespace

void dealDamage(const TankManager& units, int playerID, IShooterController& unit, double damage) {
    unit.addHealthChange(-damage);
    units.context().listener().onDamage(playerID, unit, damage);
}

void damageUnitsInRange(const TankManager& units, const BulletController& bullet, const IShooterController* except) {
    const double radius = bullet.radius();
    damageUnits(units, {bullet.position(), radius, bullet.properties(), bullet.ownerID(), bullet.teamID(), true},
                except);
}

void damageUnitsByMine(const TankManager& units, const MineModel& mine) {
    damageUnits(units, {mine.position, mine.radius, mine.properties.value(), mine.ownerID, mine.teamID, false},
                nullptr);
}

// Both lists are walked from their ends, since the dead leave them on the way.
void applyMineHealthChanges(TankManager& units) {
    for (auto i = std::ssize(units.tanks()) - 1; i >= 0; --i) {
        TankController& tank = *units.tanks()[i];
        // Must come before the health is set: the test below keeps a destroyed tank in the list if
        // its model has a revive pending.
        if (!tank.isProjectedAlive())
            tank.markPendingHeroReviveAfterDeath();
        tank.setHealth(tank.projectedHealth());
        if (tank.isDestroyed() && !tank.model().hasPendingHeroRevive)
            units.moveToDead(tank);
    }
    applyTurretHealthChanges(units);
}

void applyTurretHealthChanges(TankManager& units) {
    for (auto i = std::ssize(units.turrets()) - 1; i >= 0; --i) {
        TurretController& turret = *units.turrets()[i];
        turret.setHealth(turret.projectedHealth());
        if (turret.isDestroyed())
            units.killTurret(turret);
    }
}

void decreaseTurretHealths(const TankManager& units) {
    // Rounded up so that three phases are enough: a maximum of 100 loses 34 each time, 102 in all,
    // where 33 would leave 1. The loss is only pending until it is applied.
    for (const auto& turret : units.turrets())
        turret->addHealthChange(-std::ceil(turret->maxHealth() / TURRET_LIFE_IN_PHASES));
}

}  // namespace brannoc::battle
