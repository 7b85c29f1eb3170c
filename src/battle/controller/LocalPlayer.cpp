/*
 * Answers questions about the local player's tank and passes on its weapon and driving commands.
 * Nearly every method goes through tank(), which throws if the battle has no local player; moving,
 * stopping and the driving prediction check for one first and do nothing or say no. The chosen
 * direction is remembered here, while the tank itself is steered by a target x.
 */
#include "battle/controller/LocalPlayer.h"

#include "battle/config/GameConfig.h"
#include "battle/controller/BattleContext.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/TracerControl.h"
#include "battle/manager/TankManager.h"
#include "battle/manager/TankMotion.h"
#include "battle/manager/Targeting.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleState.h"
#include "battle/util/BattleError.h"

namespace brannoc::battle {

TankController& LocalPlayer::tank() const {
    TankController* tank = _battle.units().myTank();
    if (!tank)
        throw BattleError("This battle has no local player");
    return *tank;
}

TankController* LocalPlayer::getMyFirstEnemyTank() const {
    return getFirstEnemyTank(_battle.units(), tank().teamID());
}

double LocalPlayer::myAimAngle() const {
    return tank().aimAngle();
}

double LocalPlayer::myAimPowerRatio() const {
    return tank().aimPower();
}

double LocalPlayer::myPosition() const {
    return tank().x();
}

const std::string& LocalPlayer::myCurrentWeaponID() const {
    return tank().weapon().id;
}

bool LocalPlayer::isAlive() const {
    return !tank().isDestroyed();
}

int LocalPlayer::myCurrentEnergy() const {
    return _battle.model().getEnergyByID(tank().battleID());
}

int LocalPlayer::myCurrentFuel() const {
    return _battle.model().getFuelByID(tank().battleID());
}

void LocalPlayer::changeMyWeapon(const std::string& weaponID) {
    Weapon& weapon = tank().weapon();
    // The level is carried over from the weapon held now; only the id changes.
    _battle.context().config().setWeaponProp(weapon, {weaponID, weapon.level}, WeaponList::Weapons);
    _battle.tracer().requestShowTracer();
}

bool LocalPlayer::knowsWeapon(const std::string& weaponID) const {
    return _battle.context().config().weapons().find(weaponID, WeaponList::Weapons) != nullptr;
}

bool LocalPlayer::isHeldInPlace() const {
    // While aiming, a tank may drive only if its hero grants movement this turn, so an amount of 0
    // holds it.
    return tank().model().isFrozen ||
           (_battle.context().turn().state == BattleState::Aiming && myAimingMoveAmount() <= 0);
}

void LocalPlayer::moveMyTank(int direction) {
    // Must come before isHeldInPlace, which would throw without a local player.
    if (!_battle.units().myTank())
        return;
    if (isHeldInPlace())
        return setMoveDirection(0);
    if (direction == 0)
        return stop();
    _moveDirection = direction;
    // Only the sign counts. The target is the edge of the field, so the tank keeps going until it
    // is stopped or held.
    tank().setTargetX(direction > 0 ? RIGHT_LIMIT_X : LEFT_LIMIT_X);
}

void LocalPlayer::stop() {
    _moveDirection = 0;
    if (_battle.units().myTank())
        tank().stop();
}

bool LocalPlayer::canPredictMyDriving() const {
    // The tank is tested before the calls that need one, and the short circuit keeps them from
    // throwing.
    return _moveDirection != 0 && _battle.units().myTank() && isMovementPreviewState(_battle.context().turn().state) &&
           isAlive() && !tank().isInKnockback() && !isHeldInPlace();
}

double LocalPlayer::myMoveSpeedPerSecond() const {
    // The tank's speed is per frame of the reference rate.
    return tank().moveSpeed() * REFERENCE_FRAME_RATE;
}

double LocalPlayer::myConsumedMovementBudget() const {
    return _battle.motion().myConsumedMovementBudget();
}

double LocalPlayer::myConfiguredAimingMoveAmount() const {
    const TankSchemeHero& hero = tank().hero();
    const bool hasExpired = hero.actionCriteria && hero.actionCriteria->expired;
    // Ignores the turn; myAimingMoveAmount adds that test, and gives 0 on turns when the ability
    // rests.
    return hero.id == DRIVER_HERO_ID && !hasExpired ? hero.aimingMoveAmount : 0;
}

double LocalPlayer::myAimingMoveAmount() const {
    return tank().hero().isDriverAbilityActiveTurn(_battle.context().turn().battleTurnNum)
               ? myConfiguredAimingMoveAmount()
               : 0;
}

}  // namespace brannoc::battle
