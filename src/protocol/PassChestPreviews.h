#pragma once

// The estimated contents of the pass's chests, as the pass's state carries them under `PASS_CHEST_PREVIEWS`: apart
// from the pass's other words, since they name the chest's catalogue.

#include "platform/core/Value.h"
#include "protocol/ChestCatalog.h"

#include <map>
#include <optional>

namespace brannoc {

// A chest's preview: its catalogue, or one for each of its grades
inline constexpr char PASS_PREVIEW_GRADES[] = "rewardTiers";
inline constexpr char PASS_PREVIEW_CATALOG[] = "catalog";

/// The estimated contents of a chest of the road, for the player's arena: one catalogue, or one for each grade.
struct PassChestPreview {
    bool operator==(const PassChestPreview&) const = default;

    std::optional<ChestCatalogTables> catalog;
    std::map<int, ChestCatalogTables> grades;
};
/// By the chest's id.
using PassChestPreviews = std::map<int, PassChestPreview>;

/// Loosely, as a document's fields read. A key that is not a chest's id, and a catalogue without its chances, amounts
/// or tolerances, are left out: the client has nothing of them to show.
PassChestPreviews readPassChestPreviews(const Value& previews);
Value passChestPreviewsDocument(const PassChestPreviews& previews);

}  // namespace brannoc
