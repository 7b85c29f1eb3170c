/*
 * Turns the previews of the pass's chests from a loosely read document into maps keyed by number,
 * and back. Chest and grade keys go through one strict number check and their catalogues through
 * one reader, so an unusable entry drops out by itself and the rest still reads.
 */
#include "protocol/PassChestPreviews.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "protocol/Chests.h"

#include <utility>

namespace brannoc {
namespace {

/// The number that a key names, written as the writer writes it.
std::optional<int> numberKey(const std::string& key) {
    const std::optional<std::int64_t> number = parseInteger(key);
    // Writing the number back must give the very same key. A key such as "07" is refused even if
    // it parses as 7, so two spellings cannot compete for one id.
    if (!number || !std::in_range<int>(*number) || concat(*number) != key)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<ChestCatalogTables> readPreviewCatalog(const Value& entry) {
    const Value& catalog = entry[PASS_PREVIEW_CATALOG];
    if (!catalog[CATALOG_CHANCES].hasValue() || !catalog[CATALOG_AMOUNTS].hasValue() ||
        !catalog[CATALOG_TOLERANCES].hasValue())
        return std::nullopt;
    return readChestCatalog(catalog);
}

Value previewCatalogDocument(const ChestCatalogTables& catalog) {
    return Value::object({{PASS_PREVIEW_CATALOG, chestCatalogDocument(catalog)}});
}

}  // namespace

PassChestPreviews readPassChestPreviews(const Value& previews) {
    PassChestPreviews read;
    for (const Value::Member& chest : previews.members()) {
        const std::optional<int> chestId = numberKey(chest.key);
        if (!chestId)
            continue;
        // Only a bad key drops a chest. One whose own catalogue cannot be read stays, with its
        // grades or with nothing at all.
        PassChestPreview preview{.catalog = readPreviewCatalog(chest.value)};
        for (const Value::Member& grade : chest.value[PASS_PREVIEW_GRADES].members()) {
            const std::optional<int> number = numberKey(grade.key);
            if (std::optional<ChestCatalogTables> catalog = readPreviewCatalog(grade.value); number && catalog)
                preview.grades.emplace(*number, std::move(*catalog));
        }
        read.emplace(*chestId, std::move(preview));
    }
    return read;
}

Value passChestPreviewsDocument(const PassChestPreviews& previews) {
    Value document = Value::object();
    for (const auto& [chestId, preview] : previews) {
        Value entry = preview.catalog ? previewCatalogDocument(*preview.catalog) : Value::object();
        // The grades' object is reached only inside this loop, so a preview without grades gets no
        // such key.
        for (const auto& [grade, catalog] : preview.grades)
            entry.edit(PASS_PREVIEW_GRADES).set(concat(grade), previewCatalogDocument(catalog));
        document.set(concat(chestId), std::move(entry));
    }
    return document;
}

}  // namespace brannoc
