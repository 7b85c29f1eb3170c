#pragma once

/// A strip of toggles that narrows a grid to one kind of card.

#include "battle/config/GameConfig.h"
#include "client/server/model/Collection.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class ToggleButton;

/// At most one toggle is on. It raises CHANGE when the player changes that.
class CartridgeCategoryFilter : public LayoutGroup {
public:
    explicit CartridgeCategoryFilter(const std::vector<battle::CardKind>& categories,
                                     Axis direction = Axis::Horizontal);

    std::optional<battle::CardKind> selectedCategory() const;
    /// Raises nothing.
    void setSelectedCategory(std::optional<battle::CardKind> category);

    /// The entries of the selected category in their order, or all of them.
    std::vector<CollectionEntry> filter(std::vector<CollectionEntry> entries) const;

private:
    std::vector<std::pair<battle::CardKind, Ref<ToggleButton>>> _toggles;
};

}  // namespace brannoc
