#pragma once

#include <string>

#include "battle/model/TankSchemeHero.h"

namespace brannoc::battle {

/// A tank's hull at its level. Points are offsets from the tank's ground point, for a tank that faces right.
struct TankSchemeBase {
    TankSchemeBase() = default;
    explicit TankSchemeBase(const Value& record);

    std::string id;
    int level = 0;
    std::string selectedSkin;
    std::string graphicName;
    std::string overlayGraphicName;  ///< empty: none

    int radius = 0;
    int health = 0;
    double speed = UNSET;
    double moveUphillMultiplier = 1;
    double moveDownhillMultiplier = 1;
    double knockbackMultiplier = 1;

    FieldPoint pivot;   ///< of the art
    FieldPoint joint;   ///< where the cannon's body sits
    FieldPoint origin;  ///< the centre of the collision circle
};

/// A tank's cannon at its level.
struct TankSchemeCannon {
    TankSchemeCannon() = default;
    explicit TankSchemeCannon(const Value& record);

    std::string id;
    int level = 0;
    std::string selectedSkin;
    std::string graphicNameFront;
    std::string graphicNameBack;
    std::string graphicNameCannon;

    int radius = 0;
    int health = 0;
    double powerFactor = UNSET;  ///< the launch speed at full power
    double selfDamageMultiplier = 1;
    double randomEffectMultiplier = 1;

    FieldPoint bodyJoint;  ///< about which the barrel turns, from the base's joint
    FieldPoint frontPivot;
    FieldPoint backPivot;
    FieldPoint cannonPivot;
};

/// A tank put together from its three cards. `GameConfig::buildTankScheme` makes one from ids, levels and skins.
struct TankScheme {
    TankSchemeBase baseScheme;
    TankSchemeCannon cannonScheme;
    TankSchemeHero heroScheme;

    int radius() const { return baseScheme.radius + cannonScheme.radius; }
    int health() const { return baseScheme.health + cannonScheme.health; }
    FieldPoint cannonJoint() const { return baseScheme.joint + cannonScheme.bodyJoint; }
};

/// How far from the cannon joint a ray along the angle leaves a circle around the collider joint; 0 when it misses.
double cannonReach(FieldPoint cannonJoint, FieldPoint colliderJoint, double radius, double angle);

}  // namespace brannoc::battle
