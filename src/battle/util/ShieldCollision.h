#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/model/Battlefield.h"

/// The geometry of a moving disc against circles and ring sectors. Points are relative to the centre of what is hit.
/// A time is a fraction of one step, from 0 to 1, or `NEVER`.
namespace brannoc::battle::ShieldCollision {

inline constexpr double EPSILON = 1e-7;
inline constexpr double TIME_EPSILON = 1e-9;
inline constexpr double NEVER = std::numeric_limits<double>::infinity();

/// The part of a ring between two angles; with an inner radius of 0, a slice of a disc.
struct Sector {
    double inner = 0;
    double outer = 0;
    double start = 0;
    double end = 0;
};

/// Whether an angle lies on the way from start to end. A range that starts where it ends holds every angle.
bool angleBetween(double angle, double start, double end);
double segmentDistanceSquared(FieldPoint point, FieldPoint a, FieldPoint b);
double sectorDistanceSquared(FieldPoint point, const Sector& sector);
bool overlaps(FieldPoint centre, double radius, const Sector& sector);

/// When a moving point reaches a circle; 0 when it starts on it or in it.
double circleTime(FieldPoint start, FieldPoint step, double radius);
/// As `circleTime`, but a point that only grazes the circle, or is leaving it, does not count.
double unitTime(FieldPoint start, FieldPoint step, double radius);

/// True only where neither `circleTime` nor `unitTime` finds a time: a box test that settles most steps far from the
/// circle at once.
inline bool isSurelyOutOfReach(FieldPoint start, FieldPoint step, double radius) {
    // The tests above accept a near miss as a touch, by a tolerance that grows as steps shrink and points move away.
    // For steps of at least a pixel near the field it stays far below this margin; elsewhere, and for what is no
    // number, only they can tell.
    constexpr double MARGIN = 1;
    constexpr double NEAR = 1e4;
    const double stepSquared = dot(step, step);
    if (!(radius >= 0 && stepSquared >= 1 && stepSquared <= NEAR * NEAR && std::abs(start.x) <= NEAR &&
          std::abs(start.y) <= NEAR))
        return false;
    const double reach = radius + MARGIN;
    const auto passesBy = [&](double from, double along) {
        return std::min(from, from + along) > reach || std::max(from, from + along) < -reach;
    };
    return passesBy(start.x, step.x) || passesBy(start.y, step.y);
}

/// When a moving disc first touches a sector.
double firstContact(FieldPoint start, FieldPoint end, double radius, const Sector& sector);
/// When a step passes through a point.
double pointTime(FieldPoint start, FieldPoint end, FieldPoint point);

}  // namespace brannoc::battle::ShieldCollision
