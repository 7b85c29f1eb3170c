#pragma once

// How units are hurt. During a shooting phase damage is only pending: a mine, or the server, makes it health.
namespace brannoc::battle {

class BulletController;
class IShooterController;
class TankManager;
struct MineModel;

/// Adds to a unit's pending damage, in a player's name.
void dealDamage(const TankManager& units, int playerID, IShooterController& unit, double damage);

/// The damage around an exploding bullet, which falls off with distance. A unit that it hit directly is left out.
void damageUnitsInRange(const TankManager& units, const BulletController& bullet, const IShooterController* except);
/// The same around a mine, which must have its properties. It spares its own side unless there is friendly fire.
void damageUnitsByMine(const TankManager& units, const MineModel& mine);

/// Makes every pending change health. The dead leave their lists, but for tanks that their hero will save.
void applyMineHealthChanges(TankManager& units);
/// The same for the turrets alone.
void applyTurretHealthChanges(TankManager& units);
/// The wear of one shooting phase: a turret lasts three.
void decreaseTurretHealths(const TankManager& units);

}  // namespace brannoc::battle
