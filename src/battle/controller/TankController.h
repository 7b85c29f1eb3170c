#pragma once

#include "battle/interfaces/IShooterController.h"
#include "battle/interfaces/ITankView.h"

namespace brannoc::battle {

/// One tank: it keeps the model consistent and passes every visible change on to the view.
class TankController final : public IShooterController {
public:
    TankController(const TankViewSetup& setup, int teamID, FieldPoint position, Aim aim,
                   std::shared_ptr<ITankView> view);

    const TankModel& model() const { return _model; }
    void restoreReplayState(const TankModel& model);
    ITankView& view() { return *_view; }
    const TankScheme& scheme() const { return *_model.scheme; }
    const TankSchemeHero& hero() const { return scheme().heroScheme; }
    int battleID() const override { return _model.battleID; }
    int teamID() const override { return _model.teamID; }
    TankController* asTank() override { return this; }

    /// One tick. True when the death shake has just ended.
    bool update();

    // Position
    FieldPoint position() const override { return _model.position; }
    double x() const { return _model.position.x; }
    FieldPoint home() const override { return _model.home; }
    FieldPoint collider() const override { return _model.position + _model.posture.colliderJoint; }
    double bodyRadius() const override { return scheme().radius(); }
    void setPosition(FieldPoint position);
    void rotateBody(double angle);

    // Driving
    double targetX() const { return _model.targetX; }
    /// Throws for an x that is not finite.
    void setTargetX(double x);
    void stop() { _model.targetX = x(); }
    bool hasReachedTargetX() const;
    /// On flat ground, with the hero's bonus.
    double moveSpeed() const;

    // Knockback
    bool isInKnockback() const { return _model.knockback.has_value(); }
    void addKnockbackImpulse(FieldPoint impulse);
    void setKnockbackVelocity(FieldPoint velocity) { _model.knockback = velocity; }
    /// The tank stays where it is, and does not drive back.
    void clearKnockback();

    // Aim. The setters throw for a value that is not finite; the power is kept within 0 to 1.
    double aimAngle() const { return _model.aim.angle; }
    double aimPower() const { return _model.aim.power; }
    double powerFactor() const { return scheme().cannonScheme.powerFactor; }
    void setAimAngle(double angle);
    void setAimPower(double power);
    /// These two set the angle at once, while the drawn barrel follows.
    void setTargetAimAngle(double angle);
    void rotateAimWithin(const AimRotation& rotation);
    /// Takes an aim that is too close to the present one to be seen, without disturbing the drawn barrel.
    void refineAim(Aim aim);
    /// Fixes the aim that the tank fires with, whatever arrives during the shooting phase.
    void commitAimForShooting();
    void clearCommittedAim() { _model.committedAim.reset(); }
    Aim committedAim() const { return _model.committedAim.value_or(_model.aim); }
    /// The muzzle for an angle, from the tank's position: where a bullet of that radius is clear of the body.
    FieldPoint cannonTip(double angle, double extraClearance = 0) const;

    // Weapon
    Weapon& weapon() { return _model.weapon; }
    const Weapon& weapon() const { return _model.weapon; }
    void showSelectedWeapon(const std::string& weaponID, int level, bool holdVisible = false);

    // Health
    double health() const override { return _model.health; }
    int maxHealth() const override { return _model.maxHealth; }
    double healthChange() const override { return _model.healthChange; }
    bool isDestroyed() const override { return _model.health <= 0; }
    /// Clamps the health and drops the pending change.
    void setHealth(double health);
    void addHealthChange(double change) override;

    // Hero
    /// Ends the last turn's vanishing and speed, and begins this turn's.
    void actHeroMove(int turn);
    void actHeroAim();
    void resetSpeedMultiplier() { _model.speedMultiplier = 1; }
    bool isVanished() const { return _model.isVanished; }
    void setVanished(bool vanished);
    void setFrozen(bool frozen);
    void setAimScrambled(bool scrambled);
    bool canBeRevivedByHero() const { return _model.lastPositiveHealth > 0 && hero().canRevive(); }
    /// Holds a death back until the server has spoken, if the hero can save the tank.
    void markPendingHeroReviveAfterDeath() { _model.hasPendingHeroRevive = canBeRevivedByHero(); }
    void clearPendingHeroReviveAfterDeath() { _model.hasPendingHeroRevive = false; }
    /// Calls the death off. The health to go on with is set separately.
    void reviveByHero();

private:
    void refreshHome();
    void setShownDead(bool dead);

    TankModel _model;
    ViewHandle<ITankView> _view;
};

}  // namespace brannoc::battle
