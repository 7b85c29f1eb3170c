#pragma once

/// The levels over which badges spread their colours: all that there are, or those that occur in one battle.

#include <optional>

namespace brannoc {

class CartridgeLevelRange {
public:
    /// The minimum is raised to 1, and the maximum to the minimum.
    CartridgeLevelRange(int minimum, int maximum, bool contextual = false);

    static CartridgeLevelRange globalRange();
    /// From the limits that a battle's data names. Without a usable pair it spans all levels.
    static CartridgeLevelRange forBattle(std::optional<int> minimum = {}, std::optional<int> maximum = {});

    int maximum() const { return _maximum; }
    /// It belongs to one battle.
    bool contextual() const { return _contextual; }

    /// The step, from 0, at which a level stands among so many.
    int backgroundIndex(double level, int count) const;

    bool operator==(const CartridgeLevelRange&) const = default;

private:
    int _minimum;
    int _maximum;
    bool _contextual;
};

}  // namespace brannoc
