#pragma once

#include <optional>

#include "battle/model/Battlefield.h"

/// Finds the angle and the power that lob a shot onto a point, for exactly the tick-by-tick flight of a bullet.
/// Input that is not finite or out of range gives no solution.
namespace brannoc::battle::TurretBallisticAim {

inline constexpr double APEX_CLEARANCE = 50;
inline constexpr int MAX_FLIGHT_FRAMES = 600;

struct Gun {
    FieldPoint position;
    double cannonLength = 0;  ///< the bullet starts this far along the aim
    double powerFactor = 0;   ///< its speed at a power of 1
    double gravity = GRAVITY;
};

struct Solution {
    double angle = 0;
    double power = 0;  ///< above 1 for a far target
    int flightFrames = 0;
};

/// The quickest arc that rises at least `apexClearance` above both the muzzle and the target.
std::optional<Solution> solve(const Gun& gun, FieldPoint target, double apexClearance = APEX_CLEARANCE,
                              int maxFlightFrames = MAX_FLIGHT_FRAMES);

/// As `solve`, but shoots downward at a lower target when the arc would fall back onto the turret.
std::optional<Solution> solveForTurret(const Gun& gun, FieldPoint target, double sourceClearanceRadius);

/// Whether a shot stays out of the circle around its shooter.
bool clearsSourceTrajectory(FieldPoint shooter, FieldPoint muzzle, double angle, double speed, double gravity,
                            double sourceClearanceRadius, int flightFrames = MAX_FLIGHT_FRAMES);

}  // namespace brannoc::battle::TurretBallisticAim
