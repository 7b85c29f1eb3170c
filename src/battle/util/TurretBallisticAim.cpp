/*
 * Finds a launch by trying flight times in whole ticks, shortest first, so the first that fits is
 * the quickest. For a given number of ticks `launchFor` yields the single launch that lands on the
 * target; `solve` then asks `risesEnough`, while `solveDownward` asks for a downward aim, limited
 * power and a clear way out. `solveForTurret` chooses between the two, and
 * `clearsSourceTrajectory` replays the flight tick by tick. The y axis points down, so rising
 * means a smaller y.
 */
#include "battle/util/TurretBallisticAim.h"

#include <algorithm>
#include <cmath>

namespace brannoc::battle::TurretBallisticAim {
namespace {

constexpr double TOLERANCE = 1e-9;
// Limits downward shots only; the arcs from `solve` may need more power than this.
constexpr double MAX_DOWNWARD_POWER = 1;

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

// Power factor and gravity must be above 0 because later steps divide by them.
bool isUsable(const Gun& gun, FieldPoint target) {
    return allFinite(
               {gun.position.x, gun.position.y, target.x, target.y, gun.cannonLength, gun.powerFactor, gun.gravity}) &&
           gun.cannonLength >= 0 && gun.powerFactor > 0 && gun.gravity > 0;
}

// Gravity is added to the speed before each move, so the drop is gravity times 1 + 2 + ... +
// frames. Gravity 2 over 3 frames gives 2 + 4 + 6 = 12, not the 9 of continuous motion.
double dropAfter(double frames, double gravity) {
    return gravity * frames * (frames + 1) / 2;
}

/// The one launch that arrives after a given number of ticks: straight at the target lifted by the coming drop.
struct Launch {
    FieldPoint line;
    double sine;
    double speed;
    int frames;

    Solution solution(const Gun& gun) const { return {bearing(line), speed / gun.powerFactor, frames}; }
};

// The muzzle lies on the line to the lifted target, so the bullet has to cover the distance less
// the cannon's length. With the gun at (0, 0), cannon length 10, gravity 1, target (40, 40) and 4
// frames, the drop is 10, the line (40, 30), the distance 50, and the speed 40 / 4 = 10.
std::optional<Launch> launchFor(const Gun& gun, FieldPoint target, int frames) {
    const FieldPoint line{target.x - gun.position.x, target.y - gun.position.y - dropAfter(frames, gun.gravity)};
    const double distance = length(line);
    // A target within the cannon's length would need a speed of zero or less.
    if (!std::isfinite(distance) || distance <= gun.cannonLength + TOLERANCE)
        return std::nullopt;
    return Launch{line, line.y / distance, (distance - gun.cannonLength) / frames, frames};
}

bool risesEnough(const Gun& gun, FieldPoint target, const Launch& launch, double apexClearance) {
    const double muzzleY = gun.position.y + gun.cannonLength * launch.sine;
    const double velocityY = launch.speed * launch.sine;
    const auto yAt = [&](double frame) {
        frame = std::clamp<double>(frame, 0, launch.frames);
        return muzzleY + frame * velocityY + dropAfter(frame, gun.gravity);
    };
    // The flight's curve peaks here, but the bullet exists only at whole ticks, so both neighbours
    // are tried. A vertical speed of -10 with gravity 2 peaks at 4.5, and ticks 4 and 5 both lie
    // 20 above the muzzle. `yAt` clamps a peak outside the flight to its ends.
    const double apexFrame = -(velocityY + gun.gravity / 2) / gun.gravity;
    const double top = std::min({yAt(std::floor(apexFrame)), yAt(std::ceil(apexFrame)), muzzleY, yAt(launch.frames)});
    // With the muzzle at y 100, the target at 80 and a clearance of 50, the top must reach 30 or
    // less.
    return top <= std::min(muzzleY, target.y) - apexClearance + TOLERANCE;
}

bool clearsSource(const Gun& gun, const Solution& solution, double clearanceRadius) {
    const FieldPoint muzzle = gun.position + heading(solution.angle) * gun.cannonLength;
    return clearsSourceTrajectory(gun.position, muzzle, solution.angle, solution.power * gun.powerFactor, gun.gravity,
                                  clearanceRadius, solution.flightFrames);
}

std::optional<Solution> solveDownward(const Gun& gun, FieldPoint target, double clearanceRadius) {
    if (!isUsable(gun, target))
        return std::nullopt;
    for (int frames = 1; frames <= MAX_FLIGHT_FRAMES; ++frames) {
        const auto launch = launchFor(gun, target, frames);
        // A positive sine aims below the horizontal. More frames lift the aim point and lower the
        // speed, so a far target may fail the power limit at first and pass it later, as long as
        // the aim still points down.
        if (!launch || launch->sine <= TOLERANCE)
            continue;
        const Solution solution = launch->solution(gun);
        if (solution.power <= MAX_DOWNWARD_POWER + TOLERANCE && clearsSource(gun, solution, clearanceRadius))
            return solution;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Solution> solve(const Gun& gun, FieldPoint target, double apexClearance, int maxFlightFrames) {
    if (!isUsable(gun, target) || !std::isfinite(apexClearance) || apexClearance < 0)
        return std::nullopt;
    for (int frames = 1; frames <= maxFlightFrames; ++frames) {
        const auto launch = launchFor(gun, target, frames);
        if (launch && risesEnough(gun, target, *launch, apexClearance))
            return launch->solution(gun);
    }
    return std::nullopt;
}

std::optional<Solution> solveForTurret(const Gun& gun, FieldPoint target, double sourceClearanceRadius) {
    if (!std::isfinite(sourceClearanceRadius) || sourceClearanceRadius < 0)
        return std::nullopt;
    const auto arc = solve(gun, target);
    const bool isTargetLower = target.y > gun.position.y;
    // Also taken when there is no arc at all. If the downward search fails too, the result is
    // empty, not the rejected arc. A target level with the gun or above it has no downward launch,
    // because the drop lifts its aim point further.
    if (isTargetLower && !(arc && clearsSource(gun, *arc, sourceClearanceRadius))) {
        return solveDownward(gun, target, sourceClearanceRadius);
    }
    return arc;
}

bool clearsSourceTrajectory(FieldPoint shooter, FieldPoint muzzle, double angle, double speed, double gravity,
                            double sourceClearanceRadius, int flightFrames) {
    if (!allFinite({shooter.x, shooter.y, muzzle.x, muzzle.y, angle, speed, gravity, sourceClearanceRadius}))
        return false;
    if (gravity <= 0 || sourceClearanceRadius < 0 || flightFrames < 1)
        return false;
    if (sourceClearanceRadius == 0)
        return true;

    FieldPoint position = muzzle;
    FieldPoint velocity = heading(angle) * speed;
    for (int frame = 0; frame < flightFrames; ++frame) {
        // Speed changes before position, in step with `dropAfter`; swapping the two would test
        // another flight than the one solved for. The muzzle itself is not tested, only the places
        // after each tick.
        velocity.y += gravity;
        position = position + velocity;
        const FieldPoint gap = position - shooter;
        if (dot(gap, gap) < sourceClearanceRadius * sourceClearanceRadius - TOLERANCE)
            return false;
    }
    return true;
}

}  // namespace brannoc::battle::TurretBallisticAim
