#pragma once

#include <vector>

#include "battle/interfaces/IShooterController.h"

// Which unit is aimed at, picked or hit. Each gives null when there is none.
namespace brannoc::battle {

class BulletController;
class TankManager;
class TurretController;

/// The first turret of another team, or else its first living tank.
IShooterController* getFirstEnemyUnit(const TankManager& units, int teamID);
TankController* getFirstEnemyTank(const TankManager& units, int teamID);

/// An enemy turret picked by a number from 0 to 1, or an enemy tank when there are no turrets.
IShooterController* getSyncedRandomEnemyUnit(const TankManager& units, int teamID, double rnd);
/// An enemy tank that will survive its pending damage, picked by a number from 0 to 1.
TankController* getSyncedRandomEnemyTank(const TankManager& units, int teamID, double rnd);

void aimTurretAtNearestEnemy(const TankManager& units, TurretController& turret);
void takeAimActionForTurrets(const TankManager& units);
/// How far from its centre the turret's bullet starts under the battle's rules.
double turretMuzzleReach(const TankManager& units, const TurretController& turret);

/// The units that a bullet touches on a step, the earliest first.
std::vector<UnitContact> findUnitContacts(const TankManager& units, const BulletController& bullet, FieldPoint start,
                                          FieldPoint end);
/// The unit that a bullet overlaps where it is: a tank before a turret, and the later in its list.
IShooterController* hitTestBulletWithUnits(const TankManager& units, const BulletController& bullet);

}  // namespace brannoc::battle
