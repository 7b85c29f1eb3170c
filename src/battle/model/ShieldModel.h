#pragma once

#include <vector>

#include "battle/model/BattleRules.h"
#include "battle/model/WeaponProperties.h"
#include "battle/util/ShieldCollision.h"

namespace brannoc::battle {

/// The shape of a raised shield: arcs around a centre that may move, facing a direction that does not.
class ShieldModel {
public:
    ShieldModel(FieldPoint position, double angle, const WeaponElementPropShield& properties,
                ShieldCollisionRules rules);

    FieldPoint position() const { return _position; }
    void setPosition(FieldPoint position) { _position = position; }
    double angle() const { return _angle; }
    /// In whole pixels, for views and logs; collisions use the exact radius.
    int radius() const;

    /// False when a bullet's step surely touches no arc; cheaper than `firstContact`.
    bool mayBeTouched(FieldPoint start, FieldPoint end, double bulletRadius) const {
        // Every arc lies within the outer circle, so a step that misses it misses them all.
        const FieldPoint from = start - _position;
        const FieldPoint step = (end - _position) - from;
        const double reach = _radius + bulletRadius + ShieldCollision::EPSILON;
        return !ShieldCollision::isSurelyOutOfReach(from, step, reach) &&
               ShieldCollision::circleTime(from, step, reach) != ShieldCollision::NEVER;
    }
    /// The fraction of the step at which a bullet first touches an arc, or `ShieldCollision::NEVER`.
    double firstContact(FieldPoint start, FieldPoint end, double bulletRadius) const;
    /// Whether an arc faces the direction from which a bullet comes.
    bool coversIncoming(double incomingBearing) const;
    bool hitTest(FieldPoint point) const;

private:
    FieldPoint _position;
    double _angle;
    double _radius;
    bool _isFilled;
    std::vector<ShieldCollision::Sector> _sectors;
};

}  // namespace brannoc::battle
