/*
 * Predicts fuel by adding up the driving done here and charging what the latest baseline hasn't
 * yet counted. A baseline must be applied and its position accepted before consumeSeconds grants
 * any time.
 */
#include "client/battle/controller/MovementFuelPrediction.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr double EMPTY_BELOW = 1e-9;

bool isAmount(double value) {
    return std::isfinite(value) && value >= 0;
}

}  // namespace

void MovementFuelPrediction::resetEpoch(int epoch, bool discardPending) {
    if (epoch == _epoch && !discardPending)
        return;
    *this = {};
    // Set after the reset, which puts it back to -1.
    _epoch = epoch;
}

bool MovementFuelPrediction::applyBaseline(const Baseline& baseline) {
    const bool isSound = isAmount(baseline.processedMs) && isAmount(baseline.rawFuel) && isAmount(baseline.rate) &&
                         isAmount(baseline.remainder) && baseline.remainder < 1;
    if (!isSound || baseline.generation < generation() || baseline.revision <= _baseline.revision)
        return false;

    if (!_known || baseline.generation > generation()) {
        _drivingMs = 0;
        _hasPosition = false;
    } else if (baseline.processedMs < _baseline.processedMs) {
        // Within a generation, the server's count of driving can't go back.
        return false;
    }
    _baseline = baseline;
    // Driving beyond the server's count is kept and still charged.
    _drivingMs = std::max(_drivingMs, baseline.processedMs);
    _known = true;
    return true;
}

bool MovementFuelPrediction::acceptPosition(int generation) {
    if (!_known || _hasPosition || generation != _baseline.generation)
        return false;
    _hasPosition = true;
    return true;
}

double MovementFuelPrediction::consumeSeconds(double seconds) {
    if (!ready() || !isAmount(seconds))
        return 0;
    // With 1 fuel left at a rate of 4, a request for 0.5 seconds gets 0.25. A rate of 0 is kept
    // out of the division.
    const double allowed = _baseline.rate > 0 ? std::min(seconds, remainingFuel() / _baseline.rate) : seconds;
    _drivingMs += allowed * 1000;
    return allowed;
}

double MovementFuelPrediction::remainingFuel() const {
    const double burntSince = (_drivingMs - _baseline.processedMs) * _baseline.rate / 1000;
    const double fuel = _baseline.rawFuel - _baseline.remainder - burntSince;
    // A rounding residue or an overdraft counts as empty.
    return fuel < EMPTY_BELOW ? 0 : fuel;
}

}  // namespace brannoc
