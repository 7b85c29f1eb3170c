#pragma once

// How long a player waits for people before bots may fill the seats: the more medals, the longer.

namespace brannoc::MatchmakingTiming {

inline constexpr int MAX_MEDALS = 9000;
inline constexpr int MIN_WAIT_SECONDS = 2;
inline constexpr int MAX_WAIT_SECONDS = 90;

/// In seconds, both ends included.
struct WaitRange {
    int min = 0;
    int max = 0;

    bool operator==(const WaitRange&) const = default;
};

/// Debugger builds wait like a newcomer.
WaitRange getWaitRange(int medal, bool isDebugger = false);
int chooseWaitSeconds(int medal, bool isDebugger = false);

}  // namespace brannoc::MatchmakingTiming
