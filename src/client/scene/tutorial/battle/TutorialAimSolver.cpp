/*
 * Looks for an aim that hits the target along the way from the previous aim to the current one.
 * The drag is sampled in steps, and two neighbours that land on either side of the target are
 * narrowed down by bisection. If none cross it, the closest sample is tried with small changes of
 * power and angle.
 */
#include "client/scene/tutorial/battle/TutorialAimSolver.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace brannoc::TutorialAimSolver {
namespace {

using battle::Aim;

// Together with the four probes, these limits keep one search to at most 205 predictions.
constexpr int MAX_SWEEP_STEPS = 8;
constexpr int REFINE_STEPS = 16;
constexpr double SWEEP_STEP = 0.04;
constexpr double PROBE_OFFSETS[] = {-0.08, 0.08};

struct Sample {
    double miss() const { return std::abs(error); }

    Aim aim;
    double error = 0;
};

bool isFinite(Aim aim) {
    return std::isfinite(aim.angle) && std::isfinite(aim.power);
}

// Goes the short way round the circle: from 6.2 to 0.1 it gives about 0.18, not -6.1.
double shortestTurn(Aim from, Aim to) {
    return std::atan2(std::sin(to.angle - from.angle), std::cos(to.angle - from.angle));
}

Aim between(Aim from, Aim to, double share) {
    return {from.angle + shortestTurn(from, to) * share, from.power + (to.power - from.power) * share};
}

Aim clamped(Aim aim) {
    return {aim.angle, std::clamp(aim.power, 0.0, 1.0)};
}

struct Search {
    std::optional<Sample> sample(Aim aim) const {
        // Brings the angle into one turn, so -0.1 becomes about 6.18.
        aim.angle -= 2 * PI * std::floor(aim.angle / (2 * PI));
        const std::optional<double> impact = predict(clamped(aim));
        if (!impact || !std::isfinite(*impact))
            return std::nullopt;
        return Sample{clamped(aim), *impact - targetX};
    }

    /// By bisection, if the two fall on either side of the target.
    std::optional<Aim> hitBetween(std::optional<Sample> a, std::optional<Sample> b) const {
        // Two landings on the same side give nothing, even if one is within the tolerance;
        // hitNear() picks that one up.
        if (!a || !b || a->error * b->error > 0)
            return std::nullopt;
        for (const Sample& end : {*a, *b}) {
            if (end.miss() <= SNAP_TOLERANCE)
                return end.aim;
        }
        // Each round keeps the half whose ends lie on either side: errors -30 and 10 with -6 in
        // the middle leave -6 and 10. Where the landing point jumps over the target, the rounds
        // run out without a hit.
        for (int round = 0; round < REFINE_STEPS; ++round) {
            const std::optional<Sample> middle = sample(between(a->aim, b->aim, 0.5));
            if (!middle)
                break;
            if (middle->miss() <= SNAP_TOLERANCE)
                return middle->aim;
            (a->error * middle->error <= 0 ? b : a) = middle;
        }
        return std::nullopt;
    }

    std::optional<Aim> hitNear(const Sample& best) const {
        if (best.miss() <= SNAP_TOLERANCE)
            return best.aim;
        const auto [angle, power] = best.aim;
        for (const double offset : PROBE_OFFSETS) {
            for (const Aim probe : {Aim{angle, power + offset}, Aim{angle + offset, power}}) {
                if (const auto hit = hitBetween(best, sample(probe)))
                    return hit;
            }
        }
        return std::nullopt;
    }

    double targetX;
    const Predictor& predict;
};

}  // namespace

std::optional<Aim> findSnap(Aim previous, Aim current, double targetX, const Predictor& predict) {
    if (!isFinite(current) || !std::isfinite(targetX))
        return std::nullopt;
    const Search search{targetX, predict};
    const Aim to = clamped(current);
    const std::optional<Sample> end = search.sample(to);
    std::optional<Sample> best = end;

    if (isFinite(previous)) {
        const Aim from = clamped(previous);
        const double length = std::max(std::abs(shortestTurn(from, to)), std::abs(to.power - from.power));
        // A drag of 0.1 takes 3 steps; one of 1.0 would need 25 and gets 8 longer ones.
        const int steps = std::clamp(ceilToInt(length / SWEEP_STEP), 1, MAX_SWEEP_STEPS);
        std::optional<Sample> last = search.sample(from);
        for (int step = 1; step <= steps; ++step) {
            const auto next = step == steps ? end : search.sample(between(from, to, static_cast<double>(step) / steps));
            if (next && (!best || next->miss() < best->miss()))
                best = next;
            if (const auto hit = search.hitBetween(last, next))
                return hit;
            last = next;
        }
    }
    // The capture distance limits only this last attempt; a crossing found in the sweep counts
    // however far off the current aim lands.
    return best && best->miss() <= CAPTURE_DISTANCE ? search.hitNear(*best) : std::nullopt;
}

}  // namespace brannoc::TutorialAimSolver
