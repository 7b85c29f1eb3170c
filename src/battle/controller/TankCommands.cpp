/*
 * Turns the commands that arrive for a player into calls on that player's tank. The aim and move
 * commands look the tank up and check the number in one step, so a bad number is dropped here
 * before the tank's own setters could throw over it. A drive only sets a target x, which leaves
 * the position as it is.
 */
#include "battle/controller/TankCommands.h"

#include <cmath>

#include "battle/controller/BattleContext.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/BotDirector.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/TracerControl.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleState.h"

namespace brannoc::battle {

TankController* TankCommands::findTank(int playerID, double value) const {
    return std::isfinite(value) ? _battle.units().getTankByID(playerID) : nullptr;
}

void TankCommands::setTankAimAngle(int playerID, double angle, bool added) {
    TankController* tank = findTank(playerID, angle);
    if (!tank)
        return;
    tank->setAimAngle(added ? tank->aimAngle() + angle : angle);
    _battle.tracer().requestShowTracer();
}

// The sum is clamped by the tank: 0.3 added to a power of 0.9 gives 1.2, which is kept as 1.
void TankCommands::setTankAimPower(int playerID, double power, bool added) {
    if (TankController* tank = findTank(playerID, power))
        tank->setAimPower(added ? tank->aimPower() + power : power);
}

void TankCommands::setTankAimAngleGradually(int playerID, double angle) {
    if (TankController* tank = findTank(playerID, angle))
        tank->setTargetAimAngle(angle);
}

void TankCommands::setTankAimRotation(int playerID, const AimRotation& rotation) {
    if (TankController* tank = findTank(playerID, rotation.targetAngle))
        tank->rotateAimWithin(rotation);
}

void TankCommands::setTankLocationGradually(int playerID, double x) {
    TankController* tank = findTank(playerID, x);
    if (!tank)
        return;
    setTankLocationReplay(playerID, x);
    // Negative ids belong to the bots, whose director is told to wait for this tank to arrive.
    if (playerID < 0) {
        _battle.bots().awaitArrival(*tank);
    } else if (tank == _battle.units().myTank()) {
        // The player's own steering is set to 0 when the tank is in knockback or the turn is in no
        // movement preview state. During a preview without knockback it is left alone.
        if (tank->isInKnockback() || !isMovementPreviewState(_battle.context().turn().state))
            _battle.me().setMoveDirection(0);
    }
}

void TankCommands::setTankLocationReplay(int playerID, double x) {
    TankController* tank = findTank(playerID, x);
    if (!tank)
        return;
    tank->setTargetX(x);
    _battle.tracer().requestShowTracer();
}

void TankCommands::showSelectedWeapon(const ByID<std::string>& weaponIDs) {
    for (const auto& [playerID, weaponID] : weaponIDs) {
        if (TankController* tank = _battle.units().getTankByID(playerID))
            tank->showSelectedWeapon(weaponID, 0);
    }
}

}  // namespace brannoc::battle
