/*
 * Estimates how much of a travel budget is left between two baselines: the last accepted
 * baseline's remainder less the steps recorded since. `recordStep` adds a step, `applyBaseline`
 * takes a newer baseline and drops what it already covers, and `limitSeconds` cuts a move to what
 * the budget allows.
 */
#include "client/battle/controller/AimingTravelPrediction.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr double EXHAUSTED_BELOW = 0.000001;

bool isPositive(double value) {
    return std::isfinite(value) && value > 0;
}

}  // namespace

bool AimingTravelPrediction::Baseline::hasSoundBudget() const {
    // The two comparisons also reject a `remaining` that is NaN or infinite, given a finite
    // amount.
    return std::isfinite(amount) && remaining >= 0 && remaining <= amount;
}

void AimingTravelPrediction::resetEpoch(int epoch, bool discardPending) {
    if (epoch == _epoch && !discardPending)
        return;
    *this = {};
    // Set after the reset, which would otherwise wipe it along with the baseline and the pending
    // steps.
    _epoch = epoch;
}

bool AimingTravelPrediction::applyBaseline(const Baseline& baseline) {
    const bool isSound = baseline.hasSoundBudget() && std::isfinite(baseline.processedMs) && baseline.processedMs >= 0;
    // The revision must grow even when the generation does, so a repeated or late baseline changes
    // nothing.
    if (!isSound || baseline.generation < _baseline.generation || baseline.revision <= _baseline.revision)
        return false;

    if (baseline.generation == _baseline.generation) {
        dropStepsBefore(baseline.processedMs);
    } else {
        _pending.clear();
    }
    _baseline = baseline;
    _known = true;
    return true;
}

void AimingTravelPrediction::dropStepsBefore(double processedMs) {
    std::erase_if(_pending, [&](const Step& step) { return step.toMs <= processedMs; });
    for (Step& step : _pending) {
        if (step.fromMs < processedMs) {
            // A half-covered step keeps its uncovered share: 10 spent from 100 to 200 ms,
            // processed up to 150, leaves 5. The divisor is above 0 because `recordStep` refuses
            // steps without duration.
            step.amount *= (step.toMs - processedMs) / (step.toMs - step.fromMs);
            step.fromMs = processedMs;
        }
    }
}

void AimingTravelPrediction::recordStep(double fromMs, double toMs, double usedBudget) {
    if (amount() > 0 && isPositive(usedBudget) && toMs > fromMs)
        _pending.push_back({fromMs, toMs, std::min(usedBudget, remaining())});
}

double AimingTravelPrediction::limitSeconds(double seconds, double speedPerSecond) const {
    // With 30 left at a speed of 60 per second, a longer move is cut to 0.5 seconds.
    return isPositive(seconds) && isPositive(speedPerSecond) ? std::min(seconds, remaining() / speedPerSecond) : 0;
}

double AimingTravelPrediction::remaining() const {
    double left = _baseline.remaining;
    for (const Step& step : _pending)
        left -= step.amount;
    // Pending steps can exceed a new baseline's smaller remainder, so negative results become 0,
    // as do tiny rounding leftovers.
    return left < EXHAUSTED_BELOW ? 0 : left;
}

}  // namespace brannoc
