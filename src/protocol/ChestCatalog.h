#pragma once

// A chest's catalogue as a record: each reward's chance and how many it gives. The server writes it from the same
// record, under the keys of Chests.h.

#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace brannoc {

struct ChestCatalogTables {
    bool operator==(const ChestCatalogTables&) const = default;

    struct Range {
        bool operator==(const Range&) const = default;

        double min = 0;
        double max = 0;
    };
    struct Entry {
        bool operator==(const Entry&) const = default;

        /// A reward key, or a rarity for any cards of it.
        std::string key;
        double chance = 0;
        // Each is absent where its table names nothing for the key.
        std::optional<double> amount = {};
        std::optional<double> tolerance = {};
        std::optional<Range> range = {};
    };

    /// Where the catalogue says: `CHEST_TYPE_CHEST` or `CHEST_TYPE_LUCKY_PACKET`.
    std::optional<std::string> chestType;
    /// In the order of the chances.
    std::vector<Entry> entries;
};

/// From its tables by name; loosely, as a document's fields read.
ChestCatalogTables readChestCatalog(const Value& tables);
/// A table that names no key is left out.
Value chestCatalogDocument(const ChestCatalogTables& catalog);

/// The catalogue as a chest or a shop's pack carries it: its tables as one JSON text under
/// `KEY_CHEST_CATALOG_DETAILS`, or each as a text under a key of its own. Nothing when one is missing or damaged.
std::optional<ChestCatalogTables> readCarriedChestCatalog(const Value& carried);
/// As one text.
Value carriedChestCatalogDocument(const ChestCatalogTables& catalog);

}  // namespace brannoc
