#pragma once

#include <string>

namespace brannoc::battle {

class BattleController;
class TankController;

/// The battle as the player at this device drives it and asks about it.
class LocalPlayer {
public:
    explicit LocalPlayer(BattleController& battle) : _battle(battle) {}

    /// Throws in a battle without a local player, and so do the questions about that tank below.
    TankController& tank() const;
    TankController* getMyFirstEnemyTank() const;

    double myAimAngle() const;
    double myAimPowerRatio() const;
    double myPosition() const;
    const std::string& myCurrentWeaponID() const;
    bool isAlive() const;
    int myCurrentEnergy() const;
    int myCurrentFuel() const;

    /// Keeps the weapon's level, which the next snapshot corrects. Throws for an unknown id.
    void changeMyWeapon(const std::string& weaponID);
    /// Whether `changeMyWeapon` knows the id.
    bool knowsWeapon(const std::string& weaponID) const;

    /// Drives left (-1) or right (1) until told to stop (0). Refused while frozen, and while aiming without a driver.
    void moveMyTank(int direction);
    void stop();
    int myMoveDirection() const { return _moveDirection; }
    /// Without touching where the tank is heading.
    void setMoveDirection(int direction) { _moveDirection = direction; }
    /// Whether the next update will drive the tank, if it is granted time to.
    bool canPredictMyDriving() const;

    double myMoveSpeedPerSecond() const;
    /// The flat-ground distance that the last update used.
    double myConsumedMovementBudget() const;
    /// How far the hero lets the tank drive while aiming: in its turns, and in this one.
    double myConfiguredAimingMoveAmount() const;
    double myAimingMoveAmount() const;

private:
    bool isHeldInPlace() const;

    BattleController& _battle;
    int _moveDirection = 0;
};

}  // namespace brannoc::battle
