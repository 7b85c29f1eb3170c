/*
 * Converts a chest's catalogue between its record and two document shapes: plain tables side by
 * side, and the carried form, in which the tables are JSON text. The carried pair wraps the plain
 * one: reading parses the text and hands the tables to `readChestCatalog`, and writing serialises
 * what `chestCatalogDocument` builds. The chances decide which entries exist and in what order;
 * the other tables only add figures to them. Writing uses the single text, while reading also
 * accepts three separate ones.
 */
#include "protocol/ChestCatalog.h"

#include "platform/core/Json.h"
#include "protocol/Chests.h"

namespace brannoc {

namespace {

/// A table is a JSON text; any other field reads as absent.
Value tableIn(const Value& carried, const char* key) {
    const Value& text = carried[key];
    return text.isText() ? tryParseJson(text.asText()) : Value();
}

}  // namespace

ChestCatalogTables readChestCatalog(const Value& tables) {
    const Value& type = tables[CATALOG_CHEST_TYPE];
    ChestCatalogTables catalog{.chestType = type.hasValue() ? std::optional(type.asText()) : std::nullopt};
    // Presence is asked first, so that a reward the table leaves out stays without a figure, while
    // one listed with 0 keeps its 0.
    const auto numberIn = [&tables](const char* table, const std::string& key) {
        return tables[table].has(key) ? std::optional(tables[table][key].asNumber()) : std::nullopt;
    };
    // A key that only the other tables name gets no entry. With chances {a: 60, b: 40} and amounts
    // {b: 5, c: 9}, a has no amount, b has 5, and c is dropped.
    for (const auto& [key, chance] : tables[CATALOG_CHANCES].members()) {
        const Value& range = tables[CATALOG_RANGES][key];
        catalog.entries.push_back(
            {.key = key,
             .chance = chance.asNumber(),
             .amount = numberIn(CATALOG_AMOUNTS, key),
             .tolerance = numberIn(CATALOG_TOLERANCES, key),
             .range = range.hasValue() ? std::optional(ChestCatalogTables::Range{range[CATALOG_RANGE_MIN].asNumber(),
                                                                                 range[CATALOG_RANGE_MAX].asNumber()})
                                       : std::nullopt});
    }
    return catalog;
}

Value chestCatalogDocument(const ChestCatalogTables& catalog) {
    Value document = Value::object({{CATALOG_CHEST_TYPE, catalog.chestType}});
    // An empty optional arrives as a Value that holds nothing and is skipped before `edit` touches
    // the table, which keeps a table without keys out of the document.
    const auto write = [&document](const char* table, const std::string& key, Value value) {
        if (value.hasValue())
            document.edit(table).set(key, std::move(value));
    };
    for (const ChestCatalogTables::Entry& entry : catalog.entries) {
        write(CATALOG_CHANCES, entry.key, entry.chance);
        write(CATALOG_AMOUNTS, entry.key, entry.amount);
        write(CATALOG_TOLERANCES, entry.key, entry.tolerance);
        if (entry.range)
            write(CATALOG_RANGES, entry.key,
                  Value::object({{CATALOG_RANGE_MIN, entry.range->min}, {CATALOG_RANGE_MAX, entry.range->max}}));
    }
    return document;
}

std::optional<ChestCatalogTables> readCarriedChestCatalog(const Value& carried) {
    // Once this key is present it settles the matter: if its text does not parse to an object, the
    // answer is nothing, even with the three separate texts there.
    if (carried.has(KEY_CHEST_CATALOG_DETAILS)) {
        const Value details = tableIn(carried, KEY_CHEST_CATALOG_DETAILS);
        return details.isObject() ? std::optional(readChestCatalog(details)) : std::nullopt;
    }
    Value tables = Value::object();
    // This form has no text for the ranges or the chest type, so a catalogue read from it has
    // neither.
    for (const auto& [name, key] : {std::pair<const char*, const char*>{CATALOG_CHANCES, KEY_CHEST_CATALOG_CHANCES},
                                    {CATALOG_AMOUNTS, KEY_CHEST_CATALOG_AMOUNTS},
                                    {CATALOG_TOLERANCES, KEY_CHEST_CATALOG_TOLERANCES}}) {
        Value table = tableIn(carried, key);
        if (table.isAbsent())
            return std::nullopt;
        tables.set(name, std::move(table));
    }
    return readChestCatalog(tables);
}

Value carriedChestCatalogDocument(const ChestCatalogTables& catalog) {
    return Value::object({{KEY_CHEST_CATALOG_DETAILS, toJson(chestCatalogDocument(catalog))}});
}

}  // namespace brannoc
