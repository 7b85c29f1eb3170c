#pragma once

// One of the player's chests.

#include "platform/core/Value.h"
#include "protocol/ChestSlots.h"

namespace brannoc {

class TypedObject;

/// A chest's catalogue: each reward's chance and how many it gives.
struct ChestCatalogTables {
    struct Range {
        double min = 0;
        double max = 0;
    };
    struct Entry {
        /// A reward key, or a rarity for any cards of it.
        std::string key;
        double chance = 0;
        // Each is absent where its table names nothing for the key.
        std::optional<double> amount = {};
        std::optional<double> tolerance = {};
        std::optional<Range> range = {};
    };

    /// From its tables by name, with the keys of protocol/Chests.h.
    static ChestCatalogTables read(const Value& tables);

    /// Where the catalogue says: `CHEST_TYPE_CHEST` or `CHEST_TYPE_LUCKY_PACKET`.
    std::optional<std::string> chestType;
    /// In the order of the chances.
    std::vector<Entry> entries;
};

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
