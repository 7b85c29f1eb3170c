#pragma once

// The player's chests, read from `ChestData` by code that needs nothing else of them; `ChestData.h` is its writer's.

#include <optional>
#include <vector>

namespace brannoc {
/// Of ChestSlots.h, which what reads a chest includes.
struct ChestRecord;
}  // namespace brannoc

namespace brannoc::PlayerChests {

/// Nothing until the first list has arrived.
const std::optional<std::vector<ChestRecord>>& chests();

}  // namespace brannoc::PlayerChests
