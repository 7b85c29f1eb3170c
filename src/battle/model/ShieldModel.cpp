/*
 * Keeps a shield as sectors around its centre and tests bullets and points against them. The
 * constructor fixes the sectors' angles and radii, and the queries subtract the current position,
 * so moving the shield needs no rebuild. The collision rules decide whether a sector reaches the
 * centre or covers just the outer half of the radius.
 */
#include "battle/model/ShieldModel.h"

#include <algorithm>

#include "platform/core/MathUtil.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

constexpr double RING_INNER_SHARE = 0.5;

}  // namespace

using ShieldCollision::Sector;

ShieldModel::ShieldModel(FieldPoint position, double angle, const WeaponElementPropShield& properties,
                         ShieldCollisionRules rules)
    : _position(position),
      _angle(angle),
      _radius(properties.shieldRadius),
      _isFilled(rules == ShieldCollisionRules::FilledSector) {
    const double inner = _isFilled ? 0 : _radius * RING_INNER_SHARE;
    // Segments are in degrees relative to the shield's angle; sectors hold radians with that angle
    // already added.
    for (const ShieldSegment& segment : properties.shieldSegments) {
        _sectors.push_back(
            {inner, _radius, angle + MathUtil::degToRad(segment.start), angle + MathUtil::degToRad(segment.end)});
    }
}

int ShieldModel::radius() const {
    return toInt32(_radius);
}

double ShieldModel::firstContact(FieldPoint start, FieldPoint end, double bulletRadius) const {
    double first = ShieldCollision::NEVER;
    if (!mayBeTouched(start, end, bulletRadius))
        return first;
    for (const Sector& sector : _sectors) {
        first =
            std::min(first, ShieldCollision::firstContact(start - _position, end - _position, bulletRadius, sector));
    }
    return first;
}

bool ShieldModel::coversIncoming(double incomingBearing) const {
    return std::any_of(_sectors.begin(), _sectors.end(), [&](const Sector& sector) {
        return ShieldCollision::angleBetween(incomingBearing, sector.start, sector.end);
    });
}

bool ShieldModel::hitTest(FieldPoint point) const {
    const double distance = length(point - _position);
    // Written as a negation so that a distance or radius that is not a number misses too.
    if (!(_radius > 0 && distance <= _radius))
        return false;
    const double direction = bearing(point - _position);
    return std::any_of(_sectors.begin(), _sectors.end(), [&](const Sector& sector) {
        // The centre has no direction, so a filled sector counts it as hit. A ring of radius 100
        // leaves out distance 50 and takes in 100.
        if (_isFilled)
            return distance == 0 || ShieldCollision::angleBetween(direction, sector.start, sector.end);
        return distance > sector.inner && MathUtil::isAngleBetween(direction, sector.start, sector.end);
    });
}

}  // namespace brannoc::battle
