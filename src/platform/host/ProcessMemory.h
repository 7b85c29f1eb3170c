#pragma once

/// How much memory the game holds, as the system counts it.

#include <cstdint>
#include <optional>

namespace brannoc {

struct ProcessMemory {
    /// Resident in memory, shared pages included.
    std::int64_t totalBytes = 0;
    /// Resident and the game's alone.
    std::int64_t privateBytes = 0;
};

/// Nothing where the system does not say.
std::optional<ProcessMemory> processMemory();

}  // namespace brannoc
