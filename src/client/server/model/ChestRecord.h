#pragma once

// One of the player's chests.

#include "protocol/ChestCatalog.h"
#include "protocol/ChestSlots.h"

namespace brannoc {

class TypedObject;

struct ChestRecord {
    /// All but the catalogue.
    static ChestRecord read(const TypedObject& chest);

    /// 0 to 3 are the lobby's slots; the higher ones hold rewards.
    int slot = 0;
    int arena = 0;
    /// The kind of chest.
    int chestId = 0;
    ChestState state = ChestState::Unknown;
    std::int64_t remainingSeconds = 0;
    ChestCatalogTables catalog = {};

    std::optional<int> userChestId;
    std::optional<std::string> unlockLane;
    std::optional<std::int64_t> finishAtMs;
    std::optional<bool> queued;
};

/// Nothing when the catalogue is missing or damaged.
std::optional<ChestCatalogTables> parseChestCatalog(const TypedObject& catalog);

}  // namespace brannoc
