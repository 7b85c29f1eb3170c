#pragma once

#include <string>

#include "battle/model/BattleRecords.h"

namespace brannoc::battle {

class BattleController;
class TankController;

/// The players' aims and moves as they arrive during a turn. An unknown player, and a value that is not finite, are
/// ignored.
class TankCommands {
public:
    explicit TankCommands(BattleController& battle) : _battle(battle) {}

    /// At once; with `added`, on top of what the tank has.
    void setTankAimAngle(int playerID, double angle, bool added = false);
    void setTankAimPower(int playerID, double power, bool added = false);
    /// These two set the angle at once, while the drawn barrel follows.
    void setTankAimAngleGradually(int playerID, double angle);
    void setTankAimRotation(int playerID, const AimRotation& rotation);

    /// The tank drives there.
    void setTankLocationGradually(int playerID, double x);
    /// The same without any notice of who the player is.
    void setTankLocationReplay(int playerID, double x);

    /// Shows team-mates' picks over their tanks.
    void showSelectedWeapon(const ByID<std::string>& weaponIDs);

private:
    TankController* findTank(int playerID, double value) const;

    BattleController& _battle;
};

}  // namespace brannoc::battle
