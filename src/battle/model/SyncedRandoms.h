#pragma once

#include <vector>

namespace brannoc::battle {

/// The server's random numbers for a shooting phase: the only chance that may touch a battle.
/// A draw takes the first number and moves it to the end.
class SyncedRandoms {
public:
    static constexpr int DECIMALS = 4;

    SyncedRandoms() = default;
    /// Rounds the numbers, so that it does not matter how exactly they travelled.
    explicit SyncedRandoms(std::vector<double> numbers);

    /// 0 when there are no numbers.
    double draw();
    /// The numbers in the order in which they will be drawn.
    std::vector<double> numbers() const;

private:
    std::vector<double> _numbers;
    std::size_t _next = 0;
};

}  // namespace brannoc::battle
