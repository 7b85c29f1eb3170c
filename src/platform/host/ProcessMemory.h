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

/// From then on, each block of 64 kB or more is a mapping of its own, handed back to the system as soon as it is freed.
/// The software renderer keeps every texture and layer in such a block: left to itself, the allocator would keep a
/// freed one resident for later, where the next, of another size, often does not fit. Free room at the top of the heap
/// goes back too, once it is twice that size.
void returnLargeBlocksAtOnce();

}  // namespace brannoc
