/*
 * Measures uptime on the steady clock and the date on the system clock, so a change of the system
 * time moves `wallMs` but not `uptimeMs`.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace brannoc {
namespace {

double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : _startMs(steadyMs()) {}

double SystemClock::uptimeMs() const {
    return steadyMs() - _startMs;
}

std::int64_t SystemClock::wallMs() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace brannoc
