/*
 * Flies a bullet through the steps parsed from its weapon's move text. Each update first advances
 * the programme, then moves by the current step's method, so a step change takes effect within the
 * same tick. Position and velocity are shared by the moves and the bounces, while the angle is
 * either set directly or marked as due and derived from the velocity later. init must run before
 * update, which throws on an empty programme.
 */
#include "battle/model/BulletModel.h"

#include <numbers>

#include "battle/interfaces/IHomingTarget.h"
#include "battle/model/WeaponProperties.h"

namespace brannoc::battle {
namespace {

using std::numbers::pi;

constexpr double TERRAIN_APPROACH_EPSILON = 1e-9;

// A missile turns lazily at first, and at will once the ramp is over.
constexpr int HOMING_RAMP_FRAMES = 30;
constexpr double HOMING_START_FACTOR = 0.01;
constexpr double HOMING_FULL_FACTOR = 1;
// The turning factor grows by 0.99 / 30 = 0.033 a frame: 0.01 at frame 0, 0.34 at frame 10 and 1
// at frame 30.
constexpr double HOMING_RAMP = (HOMING_FULL_FACTOR - HOMING_START_FACTOR) / HOMING_RAMP_FRAMES;

}  // namespace

void BulletModel::init(FieldPoint position, double angle, double speed, const WeaponElementPropBullet& properties) {
    *this = {};
    _steps = parseMoveProgramme(properties.moveMethodsString);
    _position = position;
    _angle = angle;
    // The angle is stored as well as the velocity, so a bullet launched at speed 0 still has its
    // heading.
    _velocity = heading(angle) * speed;
    _linearFixedSpeed = properties.linearFixedSpeed;
    _homingFixedSpeed = properties.homingFixedSpeed;
    _stopBounceSpeed = properties.stopBounceSpeed;
}

void BulletModel::update() {
    advanceProgramme();
    switch (_steps[_currentStep].method) {
        case MoveMethod::Linear: return moveLinear();
        case MoveMethod::Projectile: return moveProjectile();
        case MoveMethod::Homing: return moveHoming();
    }
}

void BulletModel::advanceProgramme() {
    ++_frameCounter;
    const MoveStep& step = _steps.at(_currentStep);
    // In "l:10,p:-1" the tenth update reaches 10 and already falls. The counter restarts at 0
    // because the homing ramp counts from the start of its step.
    if (step.isEndless() || _frameCounter < step.frames)
        return;
    if (_currentStep + 1 < _steps.size()) {
        ++_currentStep;
        _frameCounter = 0;
    } else {
        // The last step keeps moving the bullet after this; removing it is up to the owner.
        _flagSelfDestruct = true;
    }
}

void BulletModel::moveLinear() {
    if (_linearFixedSpeed > 0)
        _velocity = heading(angle()) * _linearFixedSpeed;
    _position = _position + _velocity;
    _isAngleDue = true;
}

void BulletModel::moveProjectile() {
    _velocity.y += GRAVITY * _gravitySign;
    _position = _position + _velocity;
    _gravitySign = 1;
    _isAngleDue = true;
}

void BulletModel::moveHoming() {
    const auto target = _homingTarget.lock();
    if (!target || target->isDestroyed()) {
        _flagSetHomingTarget = true;
        moveProjectile();
        return;
    }
    if (_homingFixedSpeed > 0)
        _velocity = heading(angle()) * _homingFixedSpeed;
    _position = _position + _velocity;
    rotateHoming(target->home());
}

void BulletModel::rotateHoming(FieldPoint home) {
    const double current = angle();
    double desired = bearing(home - _position);
    // Brings the target's bearing within half a turn of the current angle, so the missile turns
    // the short way. From 3, a bearing of -3 becomes about 3.28, a turn of 0.28 instead of -6.
    while (desired > current + pi)
        desired -= 2 * pi;
    while (desired < current - pi)
        desired += 2 * pi;
    const double factor =
        _frameCounter > HOMING_RAMP_FRAMES ? HOMING_FULL_FACTOR : HOMING_RAMP * _frameCounter + HOMING_START_FACTOR;
    _angle = current + (desired - current) * factor;
}

void BulletModel::setHomingTarget(const IHomingTarget& target) {
    _flagSetHomingTarget = false;
    _homingTarget = target.weak_from_this();
}

void BulletModel::bounceOffBound(FieldPoint normal, double ratio) {
    bounce(normal, ratio);
}

bool BulletModel::bounceOffTerrain(FieldPoint inwardNormal, double ratio) {
    if (speed() >= _stopBounceSpeed) {
        // The normal points into the ground, so a positive product means the bullet is still
        // approaching. One that already leaves is not reflected, as that would send it back in.
        if (dot(_velocity, normalised(inwardNormal)) > TERRAIN_APPROACH_EPSILON)
            bounce(inwardNormal, ratio);
        return true;
    }
    _steps.at(_currentStep).method = MoveMethod::Linear;
    angle();  // it keeps the heading of its last movement
    _velocity = {};
    return false;
}

void BulletModel::bounce(FieldPoint normal, double ratio) {
    const FieldPoint unit = normalised(normal);
    // With velocity (3, 4), normal (0, 1) and ratio 0.5 this gives (1.5, -2). The normal's sign
    // makes no difference.
    _velocity = (_velocity - unit * (2 * dot(_velocity, unit))) * ratio;
    _isAngleDue = true;
}

}  // namespace brannoc::battle
