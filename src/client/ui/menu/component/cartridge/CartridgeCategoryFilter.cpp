/*
 * Builds one toggle for each given category and filters collection entries by the one that is on.
 * The toggles themselves hold the selection: `selectedCategory` reads it from them, and both taps
 * and callers change it through `setSelectedCategory`.
 */
#include "client/ui/menu/component/cartridge/CartridgeCategoryFilter.h"

#include "client/config/LoginConfigs.h"
#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/ToggleButton.h"

namespace brannoc {
namespace {

using battle::CardKind;

constexpr double TOGGLE_WIDTH = 56;
constexpr double TOGGLE_HEIGHT = 64;
constexpr double TOGGLE_GAP = 6;

std::string categoryName(CardKind category) {
    switch (category) {
        case CardKind::Weapon: return "weapon";
        case CardKind::Base: return "base";
        case CardKind::Cannon: return "cannon";
        case CardKind::Hero: return "hero";
    }
    return {};
}

}  // namespace

CartridgeCategoryFilter::CartridgeCategoryFilter(const std::vector<CardKind>& categories, Axis direction)
    : LayoutGroup(direction == Axis::Vertical ? Layout(VerticalLayout{.gap = TOGGLE_GAP})
                                              : HorizontalLayout{.gap = TOGGLE_GAP}) {
    for (const CardKind category : categories) {
        const auto toggle = addChild(make<ToggleButton>("", styles::SQUARE_TOGGLE_BUTTON));
        toggle->setName(categoryName(category));
        toggle->setSize(TOGGLE_WIDTH, TOGGLE_HEIGHT);
        // The name must be set first, since the icon is looked up by it: "weapon" gives
        // "icon_filter_weapon".
        toggle->setIcon(keshTexture("icon_filter_" + toggle->name()));
        toggle->setIconOffsetY(0);
        // The listener below decides the state. If the toggle also flipped itself, the comparison
        // with the selected category could see the wrong state.
        toggle->setTogglesOnTap(false);
        _toggles.emplace_back(category, toggle);

        listen(*toggle, TRIGGERED, [this, category] {
            // With weapon on, a tap on hero switches to hero, and a second tap on hero clears the
            // selection. The state is set before CHANGE is raised, so its listeners can call
            // `filter` at once.
            setSelectedCategory(selectedCategory() == category ? std::nullopt : std::optional(category));
            playSound("sfx_gui_click");
            dispatch(CHANGE);
        });
    }
}

std::optional<CardKind> CartridgeCategoryFilter::selectedCategory() const {
    for (const auto& [category, toggle] : _toggles) {
        if (toggle->isSelected()) {
            return category;
        }
    }
    return std::nullopt;
}

void CartridgeCategoryFilter::setSelectedCategory(std::optional<CardKind> selected) {
    for (const auto& [category, toggle] : _toggles) {
        // An empty selection equals no category, so it turns every toggle off, as does a category
        // that has no toggle here.
        toggle->setSelected(category == selected);
    }
}

std::vector<CollectionEntry> CartridgeCategoryFilter::filter(std::vector<CollectionEntry> entries) const {
    if (const std::optional<CardKind> category = selectedCategory()) {
        // An entry stays if the game config finds its id among the cards of that kind. The list
        // was taken by value, so the caller's own is not thinned out.
        std::erase_if(entries,
                      [&](const CollectionEntry& entry) { return !gameConfig().findCard(entry.id, *category); });
    }
    return entries;
}

}  // namespace brannoc
