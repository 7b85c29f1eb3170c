#pragma once

// How many name changes are still free, and what one costs after that.

#include <optional>

namespace brannoc {

class TypedObject;

struct NameChangeQuota {
    /// Nothing unless the answer holds all four numbers.
    static std::optional<NameChangeQuota> read(const TypedObject& params);

    int used = 0;
    int freeLimit = 5;
    int freeRemaining = 5;
    int gemCost = 50;

    bool operator==(const NameChangeQuota&) const = default;
};

}  // namespace brannoc
