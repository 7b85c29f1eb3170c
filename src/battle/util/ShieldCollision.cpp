/*
 * Finds the moment within one step at which a moving point or disc meets a circle, a ring sector
 * or a single point. `firstContact` discards steps that miss the sector's outer circle, answers 0
 * for a disc that already overlaps, and otherwise lets `Sweep` try the times at which the disc
 * could touch an arc, an edge or a corner. Each candidate must pass `overlaps` before it counts,
 * and the earliest wins. `NEVER` is infinity, so it loses any comparison for the earliest time.
 */
#include "battle/util/ShieldCollision.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace brannoc::battle::ShieldCollision {
namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
// Compared with a squared distance, so it allows a gap of 1e-7.
constexpr double POINT_DISTANCE_SQUARED = 1e-14;

// `fmod` keeps the sign of its input, so a quarter turn backwards stays negative until a full turn
// is added, which makes it three quarters. The outer `fmod` brings angles that were already
// positive back below a full turn.
double wrapAngle(double angle) {
    return std::fmod(std::fmod(angle, FULL_TURN) + FULL_TURN, FULL_TURN);
}

// Rounding just outside the step is forgiven: -5e-10 becomes 0. NaN fails both comparisons and
// gives `NEVER`.
double withinStep(double time) {
    return time >= -TIME_EPSILON && time <= 1 + TIME_EPSILON ? std::clamp(time, 0.0, 1.0) : NEVER;
}

struct Crossings {
    double entry;
    double exit;
};

/// The times at which the line of a step crosses a circle.
std::optional<Crossings> crossCircle(FieldPoint start, FieldPoint step, double radius) {
    const double a = dot(step, step);
    if (a == 0)
        return std::nullopt;
    // This is half the usual linear coefficient, so the factors 2 and 4 drop out of the root
    // formula. Start (-5, 0), step (10, 0) and radius 3 give a = 100, b = -50, c = 16, a
    // discriminant of 900 and the times 0.2 and 0.8.
    const double b = dot(start, step);
    const double c = dot(start, start) - radius * radius;
    const double discriminant = b * b - a * c;
    // A tangent line can come out slightly negative through rounding. The tolerance grows with the
    // terms, and what passes is treated as 0 below, so entry and exit coincide.
    if (discriminant < -TIME_EPSILON * std::max({1.0, b * b, std::abs(a * c)}))
        return std::nullopt;
    const double root = std::sqrt(std::max(0.0, discriminant));
    return Crossings{(-b - root) / a, (-b + root) / a};
}

/// Tries the times at which a disc meets the lines and circles around a sector, and keeps the first real touch.
struct Sweep {
    FieldPoint start;
    FieldPoint step;
    double radius;
    const Sector& sector;
    double best = NEVER;

    void offer(double time) {
        if (time >= best)
            return;
        time = withinStep(time);
        // Candidates come from whole lines and circles, so a hit may lie beyond the sector's own
        // edge or arc; the overlap test weeds those out.
        if (time != NEVER && overlaps(start + step * time, radius, sector))
            best = time;
    }

    void offerArc(double arcRadius) {
        // A disc wider than the hole cannot touch the inner arc from within. Inner 5 and radius 8
        // give -3, which would otherwise be squared and act as a circle of 3.
        if (arcRadius < 0)
            return;
        if (const auto crossings = crossCircle(start, step, arcRadius)) {
            // Both times matter: a disc inside the hole reaches the inner arc at the exit, and an
            // entry may fall outside the sector's angles.
            offer(crossings->entry);
            offer(crossings->exit);
        }
    }

    void offerEdge(double angle) {
        const FieldPoint along = heading(angle);
        // The signed distance from the edge's line, and its change over the step; the disc touches
        // when the distance is plus or minus the radius. Distance 10, change -20 and radius 2 give
        // 0.4 and 0.6. A parallel step has no change and must not be divided by.
        const double distance = cross(start, along);
        const double approach = cross(step, along);
        if (approach != 0) {
            offer((radius - distance) / approach);
            offer((-radius - distance) / approach);
        }
        // The edge's two ends are corners: moving the origin to a corner turns the disc's touch
        // into a point reaching a circle of the disc's radius.
        offer(circleTime(start - along * sector.inner, step, radius));
        offer(circleTime(start - along * sector.outer, step, radius));
    }
};

}  // namespace

bool angleBetween(double angle, double start, double end) {
    angle = wrapAngle(angle);
    start = wrapAngle(start);
    end = wrapAngle(end);
    // After wrapping, a range across zero has its start above its end: 350 to 10 degrees holds 355
    // and 5 but not 180. A full turn wraps to equal ends and takes the same branch.
    return start < end ? start <= angle && angle <= end : angle >= start || angle <= end;
}

double segmentDistanceSquared(FieldPoint point, FieldPoint a, FieldPoint b) {
    const FieldPoint along = b - a;
    const double lengthSquared = dot(along, along);
    const double fraction = lengthSquared == 0 ? 0 : std::clamp(dot(point - a, along) / lengthSquared, 0.0, 1.0);
    const FieldPoint gap = point - (a + along * fraction);
    return dot(gap, gap);
}

double sectorDistanceSquared(FieldPoint point, const Sector& sector) {
    // Between the two angles the nearest spot lies straight inwards or outwards: for a ring from
    // 10 to 20, distances 5, 15 and 25 give gaps 5, 0 and 5. Elsewhere it lies on one of the
    // straight edges.
    if (angleBetween(bearing(point), sector.start, sector.end)) {
        const double distance = length(point);
        const double gap = std::max({sector.inner - distance, 0.0, distance - sector.outer});
        return gap * gap;
    }
    const auto toEdge = [&](double angle) {
        const FieldPoint along = heading(angle);
        return segmentDistanceSquared(point, along * sector.inner, along * sector.outer);
    };
    return std::min(toEdge(sector.start), toEdge(sector.end));
}

bool overlaps(FieldPoint centre, double radius, const Sector& sector) {
    // At a computed touch the distance equals the radius only up to rounding, so without the added
    // tolerance real touches would be refused in `Sweep`.
    return sectorDistanceSquared(centre, sector) <= (radius + EPSILON) * (radius + EPSILON);
}

double circleTime(FieldPoint start, FieldPoint step, double radius) {
    if (dot(start, start) - radius * radius <= 0)
        return 0;
    const auto crossings = crossCircle(start, step, radius);
    return crossings ? withinStep(crossings->entry) : NEVER;
}

double unitTime(FieldPoint start, FieldPoint step, double radius) {
    if (dot(start, start) < radius * radius - EPSILON)
        return 0;
    const double time = circleTime(start, step, radius);
    // A negative product means the point is still closing in on the centre. On the rim of radius 3
    // at (3, 0), a step of (1, 0) gives 3 and does not count.
    return time != NEVER && dot(start + step * time, step) < 0 ? time : NEVER;
}

double firstContact(FieldPoint start, FieldPoint end, double radius, const Sector& sector) {
    if (radius < 0 || sector.inner < 0 || sector.outer <= 0 || sector.inner > sector.outer)
        return NEVER;
    const FieldPoint step = end - start;
    // This circle encloses all that `overlaps` accepts, so no contact is lost here. A disc that
    // stands still gets past it only if it starts inside, and then only a starting overlap can
    // count.
    if (circleTime(start, step, sector.outer + radius + EPSILON) == NEVER)
        return NEVER;
    if (overlaps(start, radius, sector))
        return 0;

    Sweep sweep{start, step, radius, sector};
    sweep.offerArc(sector.outer + radius);
    sweep.offerArc(sector.inner - radius);
    sweep.offerEdge(sector.start);
    sweep.offerEdge(sector.end);
    return sweep.best;
}

double pointTime(FieldPoint start, FieldPoint end, FieldPoint point) {
    const FieldPoint step = end - start;
    const double lengthSquared = dot(step, step);
    if (lengthSquared == 0)
        return NEVER;
    // The projection onto the step gives the time: from (0, 0) to (10, 0), the point (4, 0) gives
    // 40 / 100 = 0.4. The gap then tells whether the point lies on the line at all.
    const double time = dot(point - start, step) / lengthSquared;
    const FieldPoint gap = point - (start + step * time);
    return dot(gap, gap) <= POINT_DISTANCE_SQUARED ? withinStep(time) : NEVER;
}

}  // namespace brannoc::battle::ShieldCollision
