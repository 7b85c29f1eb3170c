#pragma once

// One of the player's chests.

#include "protocol/ChestSlots.h"

#include <memory>

namespace brannoc {

struct ChestCatalogTables;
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
    /// What it may hold (ChestCatalog.h), kept apart so that what names a chest need not name the catalogue; none
    /// where it came without one that can be read, which shows as empty.
    std::shared_ptr<const ChestCatalogTables> catalog;

    std::optional<int> userChestId;
    std::optional<std::string> unlockLane;
    std::optional<std::int64_t> finishAtMs;
    std::optional<bool> queued;
};

/// None when the catalogue is missing or damaged.
std::shared_ptr<const ChestCatalogTables> parseChestCatalog(const TypedObject& catalog);

}  // namespace brannoc
