#pragma once

/// Counts down to the battle's overall time limit, once the server has named one. Reaching zero does nothing here.

#include <cstdint>
#include <optional>

namespace brannoc {

class StateIndicator;

class HardLimitCountdown {
public:
    explicit HardLimitCountdown(StateIndicator& indicator) : _indicator(indicator) {}

    /// Nothing, or a negative time, hides the countdown.
    void setRemainingMs(std::optional<double> milliseconds);
    std::optional<double> remainingMs() const { return _remainingMs; }

    /// By the clock.
    void update();
    /// By a time that is not the clock's, as in a replay.
    void advance(double elapsedMs);

private:
    StateIndicator& _indicator;
    std::optional<double> _remainingMs;
    std::int64_t _updatedAtMs = 0;
};

}  // namespace brannoc
