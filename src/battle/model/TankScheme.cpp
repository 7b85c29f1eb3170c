/*
 * Reads a tank's base and cannon from config records and works out how far its cannon reaches past
 * its collision circle. Multipliers fall back to 1, which leaves what they scale unchanged.
 */
#include "battle/model/TankScheme.h"

#include <algorithm>
#include <cmath>

#include "battle/util/ReadPoint.h"

namespace brannoc::battle {

// Members are initialised in the order of their declaration, so joint must stay declared before
// origin, whose reading uses it.
TankSchemeBase::TankSchemeBase(const Value& record)
    : id(record["id"].asText()),
      level(record["level"].asInt()),
      selectedSkin(record["selectedSkin"].asText()),
      graphicName(record["graphicName"].asText()),
      overlayGraphicName(record["overlayGraphicName"].asText()),
      radius(record["radius"].asInt()),
      health(record["health"].asInt()),
      speed(record["speed"].asNumber()),
      moveUphillMultiplier(record["moveUphillMultiplier"].numberOr(1)),
      moveDownhillMultiplier(record["moveDownhillMultiplier"].numberOr(1)),
      knockbackMultiplier(record["knockbackMultiplier"].numberOr(1)),
      pivot(readPoint(record, "pivot")),
      joint(readPoint(record, "joint")),
      origin(readPoint(record, "origin", joint)) {}

TankSchemeCannon::TankSchemeCannon(const Value& record)
    : id(record["id"].asText()),
      level(record["level"].asInt()),
      selectedSkin(record["selectedSkin"].asText()),
      graphicNameFront(record["graphicNameFront"].asText()),
      graphicNameBack(record["graphicNameBack"].asText()),
      graphicNameCannon(record["graphicNameCannon"].asText()),
      radius(record["radius"].asInt()),
      health(record["health"].asInt()),
      powerFactor(record["powerFactor"].asNumber()),
      selfDamageMultiplier(record["selfDamageMultiplier"].numberOr(1)),
      randomEffectMultiplier(record["randomEffectMultiplier"].numberOr(1)),
      bodyJoint(readPoint(record, "bodyJoint")),
      frontPivot(readPoint(record, "frontPivot")),
      backPivot(readPoint(record, "backPivot")),
      cannonPivot(readPoint(record, "cannonPivot")) {}

// Solves for the distance t at which the cannon joint plus t along the heading lies on the circle.
// If the cannon joint lies 3 ahead of the centre along the ray and the radius is 5, the
// discriminant is 9 + 25 - 9 = 25 and the reach is -3 + 5 = 2.
double cannonReach(FieldPoint cannonJoint, FieldPoint colliderJoint, double radius, double angle) {
    radius = std::max(radius, 0.0);
    const FieldPoint offset = cannonJoint - colliderJoint;
    const double along = dot(offset, heading(angle));
    const double discriminant = along * along + radius * radius - dot(offset, offset);
    // The larger root is where the ray leaves the circle. It is negative when the circle lies
    // wholly behind the joint, and then the reach is 0 as for a miss.
    return discriminant <= 0 ? 0 : std::max(-along + std::sqrt(discriminant), 0.0);
}

}  // namespace brannoc::battle
