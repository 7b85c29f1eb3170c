#pragma once

/// Says how many ticks are due, so that the game makes 60 a second whatever the display's refresh rate.

namespace brannoc {

class TickPacer {
public:
    /// After a longer stall the lost time is dropped instead of being rushed through.
    static constexpr int MAX_TICKS_AT_ONCE = 6;
    /// Unless it is made up, up to a second of it.
    static constexpr int MAX_TICKS_MADE_UP = 60;

    /// Takes the ticks that are due; `makeUp` takes all that a stall held up.
    int takeTicks(double nowMs, bool makeUp = false);
    /// How long after the last call the next tick is due.
    double idleMs() const;

private:
    double _lastMs = -1;
    /// Time that has passed and not been ticked; slightly negative after an early tick.
    double _owedMs = 0;
};

}  // namespace brannoc
