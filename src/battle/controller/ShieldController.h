#pragma once

#include "battle/interfaces/IFieldViews.h"
#include "battle/model/ShieldModel.h"

namespace brannoc::battle {

class BulletController;
class IBattlePresenter;
class TankController;

/// One raised shield, which stays at the muzzle of its tank.
class ShieldController {
public:
    ShieldController(TankController& tank, std::shared_ptr<const WeaponElementPropShield> properties, ShieldModel model,
                     IBattlePresenter& presenter);

    const ShieldModel& model() const { return _model; }
    const WeaponElementPropShield& properties() const { return *_properties; }
    TankController& tank() const { return _tank; }
    int ownerID() const;

    void update();
    /// What the bullet does on touching this shield: its own reaction, unless the shield's profile overrides it.
    Reaction resolveOnHitShieldMethod(const BulletController& bullet) const;

private:
    TankController& _tank;
    std::shared_ptr<const WeaponElementPropShield> _properties;
    ShieldModel _model;
    ViewHandle<IShieldView> _view;
};

}  // namespace brannoc::battle
