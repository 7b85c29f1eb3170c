#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace brannoc {

/// A small seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t next();
    /// Uniform in [0, 1).
    double unit();
    double between(double low, double high) { return low + (high - low) * unit(); }
    /// Both ends included.
    int integer(int low, int high);
    bool chance(double probability) { return unit() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[next() % list.size()];
    }
    template <class List>
    void shuffle(List& list) {
        for (auto count = list.size(); count > 1; --count) {
            std::swap(list[count - 1], list[next() % count]);
        }
    }

private:
    std::uint64_t _state;
};

/// Bytes from the system's secure source.
std::string secureRandomBytes(std::size_t count);
/// `digits` secure lower-case hexadecimal digits.
std::string secureRandomHex(std::size_t digits);
std::uint64_t secureRandomSeed();

}  // namespace brannoc
