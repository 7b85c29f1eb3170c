/*
 * Keeps the remaining time as of the last stamp, so each step subtracts only what has passed since
 * then and stamps anew.
 */
#include "client/battle/controller/HardLimitCountdown.h"

#include <algorithm>

#include "client/battle/view/hud/StateIndicator.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace brannoc {

void HardLimitCountdown::setRemainingMs(std::optional<double> milliseconds) {
    _remainingMs = milliseconds >= 0.0 ? milliseconds : std::nullopt;
    _updatedAtMs = uptimeMs();
    // Rounded up: 1 ms still shows as 1 second, and 0 shows only at zero.
    _indicator.showHardLimit(_remainingMs ? std::optional(ceilToInt(*_remainingMs / 1000)) : std::nullopt);
}

void HardLimitCountdown::update() {
    advance(static_cast<double>(uptimeMs() - _updatedAtMs));
}

void HardLimitCountdown::advance(double elapsedMs) {
    if (_remainingMs)
        setRemainingMs(std::max(0.0, *_remainingMs - elapsedMs));
}

}  // namespace brannoc
