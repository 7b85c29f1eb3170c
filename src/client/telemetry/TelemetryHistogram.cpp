/*
 * Sorts durations into buckets and keeps their count, sum and maximum, rounding the last two only
 * when they are read.
 */
#include "client/telemetry/TelemetryHistogram.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace brannoc {

void TelemetryHistogram::add(double value) {
    if (!std::isfinite(value) || value < 0)
        return;
    // The first bound not below the value picks the bucket: 50 goes to index 0, 51 to 1, and 7000
    // to the last, 8.
    ++_buckets[std::ranges::lower_bound(BOUNDS, value) - BOUNDS.begin()];
    ++_count;
    _sum += value;
    _max = std::max(_max, value);
}

double TelemetryHistogram::sumMs() const {
    return roundHalfUp(_sum);
}

double TelemetryHistogram::maxMs() const {
    return roundHalfUp(_max);
}

}  // namespace brannoc
