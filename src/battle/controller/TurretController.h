#pragma once

#include "battle/interfaces/IShooterController.h"
#include "battle/interfaces/ITurretView.h"

namespace brannoc::battle {

/// One turret: it keeps the model consistent and passes every visible change on to the view.
class TurretController final : public IShooterController {
public:
    TurretController(TurretModel model, std::shared_ptr<ITurretView> view);

    const TurretModel& model() const { return _model; }
    ITurretView& view() { return *_view; }
    const TurretScheme& scheme() const { return *_model.scheme; }
    int battleID() const override { return _model.battleID; }
    int ownerID() const { return _model.ownerID; }
    int teamID() const override { return _model.teamID; }

    FieldPoint position() const override { return _model.position; }
    FieldPoint home() const override { return _model.position; }
    FieldPoint collider() const override { return _model.position; }
    double bodyRadius() const override { return scheme().bodyRadius; }
    void setPosition(FieldPoint position);

    Aim aim() const { return _model.aim; }
    void setAim(Aim aim);
    /// How far from its centre a bullet of that radius starts, to be clear of the turret's own body.
    double getLaunchReach(double bulletRadius) const;

    Weapon& weapon() { return _model.weapon; }
    const Weapon& weapon() const { return _model.weapon; }

    double health() const override { return _model.health; }
    int maxHealth() const override { return scheme().health; }
    double healthChange() const override { return _model.healthChange; }
    bool isDestroyed() const override { return _isRemoved || _model.health <= 0; }
    /// Clamps the health and drops the pending change.
    void setHealth(double health);
    void addHealthChange(double change) override;

    /// Hands the view over to its farewell, in place of removing it.
    void playDeathSweepAway();
    /// It has left the battle, though a bullet may still be asking about it.
    void destroy();

private:
    TurretModel _model;
    ViewHandle<ITurretView> _view;
    bool _isRemoved = false;
};

}  // namespace brannoc::battle
