/*
 * Each update moves the shield's model to the muzzle for the tank's current aim and then shows the
 * view there.
 */
#include "battle/controller/ShieldController.h"

#include "battle/controller/BulletController.h"
#include "battle/controller/TankController.h"
#include "battle/interfaces/IBattlePresenter.h"

namespace brannoc::battle {

// The view is built from `_properties` and `_model`, not from the moved-from parameters, so both
// members must stay declared before `_view`.
ShieldController::ShieldController(TankController& tank, std::shared_ptr<const WeaponElementPropShield> properties,
                                   ShieldModel model, IBattlePresenter& presenter)
    : _tank(tank),
      _properties(std::move(properties)),
      _model(std::move(model)),
      _view(presenter.makeShieldView(*_properties, _model)) {}

int ShieldController::ownerID() const {
    return _tank.battleID();
}

void ShieldController::update() {
    _model.setPosition(_tank.position() + _tank.cannonTip(_tank.aimAngle()));
    _view->showAt(_model.position());
}

Reaction ShieldController::resolveOnHitShieldMethod(const BulletController& bullet) const {
    // An AntiMissileLaser shield disregards the bullet's onHitShield: projectiles get Ignore, all
    // other classes Explode.
    if (_properties->shieldProfile != ShieldProfile::AntiMissileLaser)
        return bullet.properties().onHitShield;
    return bullet.properties().bulletClass == BulletClass::Projectile ? Reaction::Ignore : Reaction::Explode;
}

}  // namespace brannoc::battle
