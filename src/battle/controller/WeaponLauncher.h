#pragma once

#include <memory>

#include "battle/controller/BulletController.h"
#include "battle/model/BattleRecords.h"
#include "battle/model/Weapon.h"

namespace brannoc::battle {

class BattleContext;
class BattleController;
class LogLine;
class TankController;
class TurretController;

/// Fires one element of a weapon: finds its muzzle, scatters its aim by two of the server's random numbers, applies
/// the hero's buffs, and makes the bullet or the shield.
class WeaponLauncher {
public:
    WeaponLauncher(BattleController& battle, const Weapon& weapon, double angleDraw, double speedDraw);

    /// Nothing flies when the shooter is gone.
    void fire();

private:
    void fireFromTrigger(const WeaponTrigger& trigger);
    void fireFromTank(TankController& tank);
    void fireFromTurret(TurretController& turret);
    void scatter(double angle, double speed, double effect);
    int bulletRadius() const { return _bullet ? _bullet->radius : 0; }
    void applyGunnerBuff(const TankController& tank);
    void applyOwlBuff(const TankController& tank);
    void addElement();
    void addBullet();
    void addShield();
    void logFireState(LogLine line, FieldPoint unitPosition, Aim aim, double powerFactor);
    void logLaunch(std::string_view head);

    BattleController& _battle;
    BattleContext& _context;
    const Weapon& _weapon;
    double _angleDraw;
    double _speedDraw;
    std::shared_ptr<const WeaponElementPropBullet> _bullet;  ///< null unless the weapon shoots
    Launch _launch;
};

}  // namespace brannoc::battle
