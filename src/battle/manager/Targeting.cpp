/*
 * Chooses units by distance, by a number or by touch, walking the manager's lists in their order.
 * For a turret, `findNearestEnemy` gives the target and `aimTurretAtNearestEnemy` sets the angle,
 * and for a parabola the power too. Bullets are tested in two ways: `findUnitContacts` sweeps a
 * whole step, while `hitTestBulletWithUnits` looks only at the present position. Both pass over
 * units that the bullet has already processed.
 */
#include "battle/manager/Targeting.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "battle/controller/BattleContext.h"
#include "battle/controller/BulletController.h"
#include "battle/manager/TankManager.h"
#include "battle/util/ShieldCollision.h"
#include "battle/util/TurretBallisticAim.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

constexpr double DIRECT_AIM_FALLBACK_POWER = 0.5;

// Keeps the list's order, which decides what `pick` returns. `&*` makes plain pointers of raw and
// shared ones alike.
template <class List>
auto enemiesIn(const List& units, int teamID) {
    std::vector<decltype(&*units.front())> enemies;
    for (const auto& unit : units) {
        if (unit->teamID() != teamID)
            enemies.push_back(&*unit);
    }
    return enemies;
}

template <class Unit>
Unit* pick(const std::vector<Unit*>& candidates, double rnd) {
    if (candidates.empty())
        return nullptr;
    const int count = static_cast<int>(candidates.size());
    // With three candidates 0.5 gives index 1, and 1 would give index 3, which the clamp brings
    // back to 2.
    return candidates[std::clamp(floorToInt(rnd * count), 0, count - 1)];
}

const IShooterController* findNearestEnemy(const TankManager& units, const TurretController& turret) {
    const IShooterController* nearest = nullptr;
    double nearestDistance = INFINITE;
    const auto consider = [&](const IShooterController& unit, double x) {
        const double distance = std::abs(x - turret.position().x);
        // At equal distance the unit seen first stays, so tanks win over turrets and earlier units
        // over later ones. The team test also keeps the turret from finding itself.
        if (unit.teamID() == turret.teamID() || distance >= nearestDistance)
            return;
        nearest = &unit;
        nearestDistance = distance;
    };
    // A vanished tank is judged by its home x, not by where it is now.
    for (const TankController* tank : units.tanks())
        consider(*tank, tank->isVanished() ? tank->home().x : tank->x());
    for (const auto& other : units.turrets())
        consider(*other, other->position().x);
    return nearest;
}

int bulletRadiusOf(const Weapon& weapon) {
    return weapon.bullet ? weapon.bullet->radius : 0;
}

template <class List>
IShooterController* lastOverlapped(const List& units, const BulletController& bullet) {
    const FieldPoint position = bullet.position();
    const double radius = bullet.radius();
    for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
        const double reach = (*unit)->bodyRadius() + radius;
        if (isCloserThan((*unit)->collider(), position, reach) && !bullet.hasProcessedTarget((*unit)->battleID()))
            return &**unit;
    }
    return nullptr;
}

}  // namespace

IShooterController* getFirstEnemyUnit(const TankManager& units, int teamID) {
    return getSyncedRandomEnemyUnit(units, teamID, 0);
}

TankController* getFirstEnemyTank(const TankManager& units, int teamID) {
    return pick(enemiesIn(units.tanks(), teamID), 0);
}

IShooterController* getSyncedRandomEnemyUnit(const TankManager& units, int teamID, double rnd) {
    if (TurretController* turret = pick(enemiesIn(units.turrets(), teamID), rnd))
        return turret;
    return pick(enemiesIn(units.tanks(), teamID), rnd);
}

TankController* getSyncedRandomEnemyTank(const TankManager& units, int teamID, double rnd) {
    std::vector<TankController*> enemies = enemiesIn(units.tanks(), teamID);
    // The doomed go before the pick, so the number is spread over the survivors alone: 0.5 among
    // four enemies of whom two survive gives the second survivor.
    std::erase_if(enemies, [](const TankController* tank) { return !tank->isProjectedAlive(); });
    return pick(enemies, rnd);
}

double turretMuzzleReach(const TankManager& units, const TurretController& turret) {
    if (!units.context().rules().sweepsShields())
        return turret.scheme().cannonLength;
    return turret.getLaunchReach(bulletRadiusOf(turret.weapon()));
}

void aimTurretAtNearestEnemy(const TankManager& units, TurretController& turret) {
    const IShooterController* enemy = findNearestEnemy(units, turret);
    if (!enemy)
        return;

    // Points straight at the enemy and keeps the power; this stands unless the weapon fires in a
    // parabola.
    Aim aim{bearing(enemy->home() - turret.home()), turret.aim().power};
    if (turret.weapon().aiming == Aiming::Parabola) {
        const TurretBallisticAim::Gun gun{turret.home(), turretMuzzleReach(units, turret), turret.scheme().powerFactor};
        const double clearance = turret.bodyRadius() + bulletRadiusOf(turret.weapon());
        const auto solution = TurretBallisticAim::solveForTurret(gun, enemy->home(), clearance);
        // Without a ballistic solution the turret still points straight at the enemy, with a power
        // of 0.5.
        aim = solution ? Aim{solution->angle, solution->power} : Aim{aim.angle, DIRECT_AIM_FALLBACK_POWER};
    }
    turret.setAim(aim);
}

void takeAimActionForTurrets(const TankManager& units) {
    for (const auto& turret : units.turrets())
        aimTurretAtNearestEnemy(units, *turret);
}

std::vector<UnitContact> findUnitContacts(const TankManager& units, const BulletController& bullet, FieldPoint start,
                                          FieldPoint end) {
    std::vector<UnitContact> contacts;
    const auto consider = [&](auto& unit) {
        // The start is taken relative to the unit and the two radii are added, so the bullet can
        // be treated as a point moving past a circle.
        const double time =
            ShieldCollision::unitTime(start - unit.collider(), end - start, unit.bodyRadius() + bullet.radius());
        if (time != ShieldCollision::NEVER && !bullet.hasProcessedTarget(unit.battleID()))
            contacts.push_back({&unit, time});
    };
    for (TankController* tank : units.tanks())
        consider(*tank);
    for (const auto& turret : units.turrets())
        consider(*turret);
    // Equal times are ordered by id, because `std::sort` promises no order for equals: (0.4, id
    // 7), (0.4, id 3) and (0.2, id 9) come out as 9, 3, 7.
    std::sort(contacts.begin(), contacts.end(), [](const UnitContact& a, const UnitContact& b) {
        return std::tuple(a.time, a.unit->battleID()) < std::tuple(b.time, b.unit->battleID());
    });
    return contacts;
}

IShooterController* hitTestBulletWithUnits(const TankManager& units, const BulletController& bullet) {
    IShooterController* tank = lastOverlapped(units.tanks(), bullet);
    return tank ? tank : lastOverlapped(units.turrets(), bullet);
}

}  // namespace brannoc::battle
