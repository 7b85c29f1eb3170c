#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/model/Battlefield.h"
#include "battle/model/MoveProgramme.h"

namespace brannoc::battle {

class IHomingTarget;
struct WeaponElementPropBullet;

/// The flight of one projectile, a tick at a time. It collides with nothing by itself, so the aim tracer can fly one
/// too.
class BulletModel {
public:
    /// Starts a flight; a model may fly any number of them.
    void init(FieldPoint position, double angle, double speed, const WeaponElementPropBullet& properties);
    void update();

    /// Reflects the velocity off a side wall.
    void bounceOffBound(FieldPoint normal, double ratio);
    /// Reflects the velocity off the ground, or stops a bullet that is too slow. True while it still moves.
    bool bounceOffTerrain(FieldPoint inwardNormal, double ratio);

    FieldPoint position() const { return _position; }
    void setPosition(FieldPoint position) { _position = position; }
    FieldPoint velocity() const { return _velocity; }
    double speed() const { return length(_velocity); }
    /// Follows the velocity after a ballistic or straight step and a bounce, and is worked out only when asked.
    double angle() const {
        if (std::exchange(_isAngleDue, false))
            _angle = bearing(_velocity);
        return _angle;
    }
    int frameCounter() const { return _frameCounter; }

    int gravitySign() const { return _gravitySign; }
    /// Makes the next ballistic tick, and only that one, pull upward.
    void reverseGravity() { _gravitySign = -1; }

    /// The programme has run out.
    bool flagSelfDestruct() const { return _flagSelfDestruct; }
    /// A homing step found no live target and fell instead; the owner should supply one.
    bool flagSetHomingTarget() const { return _flagSetHomingTarget; }
    void setHomingTarget(const IHomingTarget& target);

private:
    void advanceProgramme();
    void moveLinear();
    void moveProjectile();
    void moveHoming();
    void rotateHoming(FieldPoint home);
    void bounce(FieldPoint normal, double ratio);

    FieldPoint _position;
    FieldPoint _velocity;
    mutable double _angle = 0;
    mutable bool _isAngleDue = false;
    int _gravitySign = 1;

    std::vector<MoveStep> _steps;
    std::size_t _currentStep = 0;
    int _frameCounter = 0;
    int _linearFixedSpeed = 0;
    int _homingFixedSpeed = 0;
    double _stopBounceSpeed = 0;

    std::weak_ptr<const IHomingTarget> _homingTarget;
    bool _flagSetHomingTarget = false;
    bool _flagSelfDestruct = false;
};

}  // namespace brannoc::battle
