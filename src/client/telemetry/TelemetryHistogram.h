#pragma once

// Durations in milliseconds, counted into nine buckets.

#include <array>
#include <vector>

namespace brannoc {

class TelemetryHistogram {
public:
    /// Each bucket's largest value; the last bucket takes the rest.
    static constexpr std::array<double, 8> BOUNDS{50, 100, 200, 400, 800, 1600, 3200, 6400};

    /// Ignores what is negative or not finite.
    void add(double value);

    int count() const { return _count; }
    double sumMs() const;
    double maxMs() const;
    std::vector<int> buckets() const { return {_buckets.begin(), _buckets.end()}; }

private:
    int _count = 0;
    double _sum = 0;
    double _max = 0;
    std::array<int, BOUNDS.size() + 1> _buckets{};
};

}  // namespace brannoc
