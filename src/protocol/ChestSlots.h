#pragma once

// A chest as the chest list tells of it, in whichever slot: what the lobby's slots hold is in ChestStates.h, the
// slots of the rewards in RewardSlots.h, and the list's codec in Chests.h.

#include "protocol/ChestStates.h"
#include "protocol/WireWord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace brannoc {

struct ChestCatalogTables;

/// One of the player's chests.
struct ChestRecord {
    /// 0 to 3 are the lobby's slots; the higher ones hold rewards.
    int slot = 0;
    int arena = 0;
    /// The kind of chest.
    int chestId = 0;
    ChestState state = ChestState::Unknown;
    std::int64_t remainingSeconds = 0;
    /// What it may hold (ChestCatalog.h), kept apart so that what names a chest need not name the catalogue; none
    /// where it came without one that can be read, which shows as empty.
    std::shared_ptr<const ChestCatalogTables> catalog;

    std::optional<int> userChestId;
    /// Empty where the chest names none.
    WireWord<UnlockLane> unlockLane;
    std::optional<std::int64_t> finishAtMs;
    std::optional<bool> queued;
};

}  // namespace brannoc
