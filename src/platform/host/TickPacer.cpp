#include "platform/host/TickPacer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Loop.h"

namespace brannoc {
namespace {

/// A 60 Hz display wakes us a little early or late. Without slack that would be no tick in one frame and two in the
/// next.
constexpr double SLACK_MS = 3;

}  // namespace

int TickPacer::takeTicks(double nowMs, bool makeUp) {
    const double elapsed = _lastMs < 0 ? TICK_MS : nowMs - _lastMs;
    _lastMs = nowMs;
    _owedMs = std::min(_owedMs + elapsed, (makeUp ? MAX_TICKS_MADE_UP : MAX_TICKS_AT_ONCE) * TICK_MS);
    const int ticks =
        std::max(_owedMs >= TICK_MS - SLACK_MS ? 1 : 0, static_cast<int>(std::floor((_owedMs - SLACK_MS) / TICK_MS)));
    _owedMs -= ticks * TICK_MS;
    return ticks;
}

double TickPacer::idleMs() const {
    return std::max(0.0, TICK_MS - _owedMs);
}

}  // namespace brannoc
