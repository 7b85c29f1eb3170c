/*
 * Keeps a tank's model, and tells the view about each change that can be seen. Position and
 * posture together give the home point, so the methods that change either one refresh it. Health
 * at zero starts a countdown that update() runs down, first to the dead look and then through the
 * shake; a pending hero revive keeps the dead look away. The aim is live until it is committed,
 * and shots then use the committed copy.
 */
#include "battle/controller/TankController.h"

#include <algorithm>
#include <cmath>

#include "battle/util/BattleError.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc::battle {
namespace {

// As long as the view takes to empty the health bar, and to shake.
constexpr int HEALTH_BAR_TICKS = 15;
constexpr int DEATH_SHAKE_TICKS = 60;

constexpr double DRIVER_SPEED_FACTOR = 2;

double requireFinite(double value, std::string_view what) {
    if (!std::isfinite(value))
        throw BattleError(concat("Invalid ", what, ": ", value));
    return value;
}

// Turns a point by a direction given as cosine and sine, as in a complex product: (2, 0) turned by
// (0, 1) gives (0, 2).
FieldPoint rotated(FieldPoint point, FieldPoint turn) {
    return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
}

}  // namespace

// The order matters. The scheme must be set before its joints are read, the posture before
// setPosition, which derives home from it, and the position before stop, which copies x into the
// target.
TankController::TankController(const TankViewSetup& setup, int teamID, FieldPoint position, Aim aim,
                               std::shared_ptr<ITankView> view)
    : _view(std::move(view)) {
    _model.battleID = setup.playerID;
    _model.teamID = teamID;
    _model.scheme = setup.scheme;
    _model.weapon.ownerID = setup.playerID;
    _model.weapon.bullet = std::make_shared<const WeaponElementPropBullet>();

    // The joints are mirrored in x alone for a tank on the right, so a joint at (4, 6) becomes
    // (-4, 6).
    const auto facing = [&](FieldPoint joint) { return FieldPoint{setup.isAtTheRight ? -joint.x : joint.x, joint.y}; };
    _model.upright = {0, facing(scheme().cannonJoint()), facing(scheme().baseScheme.origin)};
    _model.posture = _model.upright;
    _view->showPosture(_model.posture);

    _model.maxHealth = toInt32(static_cast<double>(scheme().health()) * std::max(1, setup.healthMultiplier));
    setHealth(_model.maxHealth);
    setPosition(position);
    stop();
    setAimAngle(aim.angle);
    setAimPower(aim.power);
}

// The whole model is replaced, countdowns and committed aim included, and the view takes its pose
// from it in a single call instead of through the setters.
void TankController::restoreReplayState(const TankModel& model) {
    _model = model;
    _view->restoreReplayPose(_model);
}

// The two countdowns run one after the other, never in the same tick. Health set to 0 starts 15
// ticks; the 15th update shows the tank dead and loads 60 ticks of shake, and the 75th returns
// true. If a revive is pending when the first countdown ends, neither the dead look nor the shake
// begins.
bool TankController::update() {
    bool hasShakeEnded = false;
    if (_model.ticksUntilDeath > 0) {
        if (--_model.ticksUntilDeath == 0 && isDestroyed() && !_model.hasPendingHeroRevive && !_model.isShownDead) {
            setShownDead(true);
            _model.ticksOfDeathShake = DEATH_SHAKE_TICKS;
        }
    } else if (_model.ticksOfDeathShake > 0) {
        hasShakeEnded = --_model.ticksOfDeathShake == 0 && isDestroyed();
    }
    _view->onTick();
    return hasShakeEnded;
}

// The view hears only of a real change, so repeated calls with the same value do not restart
// anything there.
void TankController::setShownDead(bool dead) {
    if (std::exchange(_model.isShownDead, dead) != dead)
        _view->showDead(dead);
}

void TankController::setPosition(FieldPoint position) {
    _model.position = position;
    _view->showAt(position);
    refreshHome();
}

void TankController::rotateBody(double angle) {
    const FieldPoint turn = heading(angle);
    _model.posture = {angle, rotated(_model.upright.cannonJoint, turn), rotated(_model.upright.colliderJoint, turn)};
    _view->showPosture(_model.posture);
    refreshHome();
}

// Home is the cannon joint in field coordinates. It stays frozen while the tank is vanished, at
// the place where it was last seen, and catches up when setVanished(false) calls here.
void TankController::refreshHome() {
    if (!_model.isVanished)
        _model.home = _model.position + _model.posture.cannonJoint;
}

void TankController::setTargetX(double x) {
    _model.targetX = requireFinite(x, "target x");
}

bool TankController::hasReachedTargetX() const {
    return std::abs(x() - _model.targetX) <= SYNC_TOLERANCE;
}

// A vanished tank takes the hero's factor for 1 and ignores the stored multiplier. Without an
// active hero the multiplier has no effect at all.
double TankController::moveSpeed() const {
    const double speed = scheme().baseScheme.speed;
    if (!hero().isActive())
        return speed;
    return speed * (_model.isVanished ? hero().speedFactor(1) : _model.speedMultiplier);
}

// Only the first impulse plays the start animation. Later ones add up: (3, 0) and then (0, -2)
// leave a velocity of (3, -2).
void TankController::addKnockbackImpulse(FieldPoint impulse) {
    if (!isInKnockback())
        _view->playKnockbackStartJelly();
    _model.knockback = _model.knockback.value_or(FieldPoint{}) + impulse;
}

void TankController::clearKnockback() {
    _model.knockback.reset();
    stop();
}

void TankController::setAimAngle(double angle) {
    _model.aim.angle = requireFinite(angle, "aim angle");
    _view->showAimAngle(angle);
}

void TankController::setAimPower(double power) {
    _model.aim.power = std::clamp(requireFinite(power, "aim power"), 0.0, 1.0);
    _view->showAimPower(power);
}

void TankController::setTargetAimAngle(double angle) {
    _model.aim.angle = requireFinite(angle, "aim angle");
    _view->turnAimToward(angle);
}

void TankController::rotateAimWithin(const AimRotation& rotation) {
    _model.aim.angle = requireFinite(rotation.targetAngle, "aim angle");
    _view->rotateAimWithin(rotation);
}

// The view is deliberately not told, so model and drawn barrel may differ slightly after this.
void TankController::refineAim(Aim aim) {
    _model.aim = {aim.angle, std::clamp(aim.power, 0.0, 1.0)};
}

// The timed rotation in the view is finished before the copy is taken, so the barrel is no longer
// turning when the shot leaves.
void TankController::commitAimForShooting() {
    _view->finishTimedAimRotation();
    _model.committedAim = _model.aim;
}

// The result is relative to the tank's position, which the caller has to add. The reach is
// measured along the angle from the cannon joint, against a body circle widened by the clearance.
FieldPoint TankController::cannonTip(double angle, double extraClearance) const {
    const TankPosture& posture = _model.posture;
    const double reach = cannonReach(posture.cannonJoint, posture.colliderJoint, bodyRadius() + extraClearance, angle);
    return heading(angle) * reach + posture.cannonJoint;
}

void TankController::showSelectedWeapon(const std::string& weaponID, int level, bool holdVisible) {
    _model.lastSelectedWeapon = weaponID;
    _view->showSelectedWeapon(weaponID, level, holdVisible);
}

// Each call at zero health starts the death countdown afresh, unless the tank is already shown
// dead. Positive health cancels both countdowns and is remembered, because canBeRevivedByHero
// needs a tank that was once alive.
void TankController::setHealth(double health) {
    _model.health = clampHealth(health);
    _model.healthChange = 0;
    _model.ticksUntilDeath = isDestroyed() && !_model.isShownDead ? HEALTH_BAR_TICKS : 0;
    if (_model.health > 0) {
        _model.lastPositiveHealth = _model.health;
        _model.ticksOfDeathShake = 0;
    }
    // Rounded up, so a tank with 0.2 health left shows 1 and not 0.
    _view->showHealth(ceilToInt(_model.health));
}

void TankController::addHealthChange(double change) {
    _model.healthChange += change;
    _view->showHealthChange(_model.healthChange);
}

// Last turn's effects are cleared before the early return, so they end even when the hero is no
// longer active or acts in another state.
void TankController::actHeroMove(int turn) {
    setVanished(false);
    resetSpeedMultiplier();
    if (!hero().isActive() || hero().actionCriteria->state != BattleState::Moving)
        return;

    // At most one effect applies: vanishing comes first, then a permanent speed factor, then the
    // driver's turn.
    if (hero().shouldTriggerTimedEffect(BattleState::Moving, HeroEffect::Vanish, turn)) {
        setVanished(true);
    } else if (const auto factor = hero().actionCriteria->permanentSpeedFactor()) {
        _model.speedMultiplier = hero().speedFactor(*factor);
    } else if (hero().isDriverAbilityActiveTurn(turn)) {
        _model.speedMultiplier = hero().speedFactor(DRIVER_SPEED_FACTOR);
    }
}

void TankController::actHeroAim() {
    if (hero().id == DRIVER_HERO_ID)
        resetSpeedMultiplier();
}

void TankController::setVanished(bool vanished) {
    _model.isVanished = vanished;
    refreshHome();
}

void TankController::setFrozen(bool frozen) {
    _model.isFrozen = frozen;
    if (frozen)
        stop();
    _view->showFrozen(frozen);
}

void TankController::setAimScrambled(bool scrambled) {
    _model.isAimScrambled = scrambled;
    _view->showAimScrambled(scrambled);
}

// The tank still counts as destroyed afterwards if its health is 0, until setHealth gives it more.
// A one-time protection is marked as expired, so that it is not spent twice.
void TankController::reviveByHero() {
    const auto& criteria = hero().actionCriteria;
    if (criteria && criteria->criteriaKey == CriteriaKey::HealthProtect && criteria->oneTime) {
        // Checkpoints share the scheme, so it is replaced and not changed.
        TankScheme spent = scheme();
        spent.heroScheme.actionCriteria->expired = true;
        _model.scheme = std::make_shared<const TankScheme>(std::move(spent));
    }
    _model.hasPendingHeroRevive = false;
    _model.ticksUntilDeath = 0;
    _model.ticksOfDeathShake = 0;
    _model.healthChange = 0;
    setShownDead(false);
}

}  // namespace brannoc::battle
