/*
 * Finds a player's waiting range by sliding both of its ends in a straight line from the
 * newcomer's to the champion's as medals grow, and draws a random wait from it.
 */
#include "client/scene/entry/MatchmakingTiming.h"

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace brannoc::MatchmakingTiming {
namespace {

constexpr WaitRange NEWCOMER{MIN_WAIT_SECONDS, 5};
constexpr WaitRange CHAMPION{30, MAX_WAIT_SECONDS};

}  // namespace

WaitRange getWaitRange(int medal, bool isDebugger) {
    // Medals outside 0 to 9000 count as the nearer end.
    const int medals = isDebugger ? 0 : std::clamp(medal, 0, MAX_MEDALS);
    const auto between = [medals](int low, int high) {
        // 3000 medals go a third of the way: 2 + 9 = 11 and 5 + 28 = 33 seconds.
        return low + roundToInt(static_cast<double>((high - low) * medals) / MAX_MEDALS);
    };
    return {between(NEWCOMER.min, CHAMPION.min), between(NEWCOMER.max, CHAMPION.max)};
}

int chooseWaitSeconds(int medal, bool isDebugger) {
    const auto [min, max] = getWaitRange(medal, isDebugger);
    return Runtime::current().random().integer(min, max);
}

}  // namespace brannoc::MatchmakingTiming
