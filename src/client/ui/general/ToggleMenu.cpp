/*
 * Folds a column of icon buttons out from behind an options button and back again. Items are added
 * invisible and untouchable at the options button's own place, and setExpanded moves, fades and
 * enables them. Both a tap on the options button and collapse() end there, sharing the state in
 * _expanded. initialize has to run first, since setExpanded changes the options button's icon.
 */
#include "client/ui/general/ToggleMenu.h"

#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "platform/controls/Button.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double ITEM_SIZE = 60;
constexpr double ITEM_GAP = 10;
/// Each item travels this much longer than the one above it, and starts this much apart from it.
constexpr double TRAVEL_STEP_SECONDS = 0.1;
constexpr double DELAY_STEP_SECONDS = 0.05;

Ref<Button> makeIconButton(std::string_view icon, std::string styleName) {
    const Ref<Button> button = make<Button>("", std::move(styleName));
    button->setSize(ITEM_SIZE, ITEM_SIZE);
    button->setPadding(0);
    button->setIconOffsetY(0);
    button->setIcon(keshTexture(icon));
    return button;
}

}  // namespace

void ToggleMenu::initialize() {
    _optionsButton = addChild(makeIconButton("button_icon_expand", styles::SIMPLE_BUTTON));
    _optionsButton->setName("options_btn");
    listen(*_optionsButton, TRIGGERED, &ToggleMenu::toggle);
}

Ref<Button> ToggleMenu::addButton(std::string_view icon, std::function<void()> onTap, std::string styleName) {
    // Index 0 draws the item beneath the options button, so a folded item lies behind it.
    const Ref<Button> item = addChildAt(makeIconButton(icon, std::move(styleName)), 0);
    item->setAlpha(0);
    item->setTouchable(false);
    listen(*item, TRIGGERED, std::move(onTap));
    _items.push_back(item);
    return item;
}

void ToggleMenu::collapse() {
    if (_expanded) {
        setExpanded(false);
    }
}

void ToggleMenu::toggle() {
    playSound("sfx_gui_click_wet");
    setExpanded(!_expanded);
}

void ToggleMenu::setExpanded(bool expanded) {
    _expanded = expanded;
    _optionsButton->setIcon(keshTexture(expanded ? "button_icon_collapse" : "button_icon_expand"));

    const int count = static_cast<int>(_items.size());
    for (int index = 0; index < count; ++index) {
        Button& item = *_items[index];
        item.setTouchable(expanded);
        // Tweens left from a quick earlier tap would go on pulling the item the other way.
        removeTweens(item);
        // With three items, unfolding leads to y 70, 140 and 210 after waits of 0, 0.05 and 0.1
        // seconds. Folding waits 0.15, 0.1 and 0.05, so the lowest item leaves first.
        tween(item, TRAVEL_STEP_SECONDS * index)
            .delay(DELAY_STEP_SECONDS * (expanded ? index : count - index))
            .ease(Ease::OutBack)
            .yTo(expanded ? (ITEM_SIZE + ITEM_GAP) * (index + 1) : 0)
            .fadeTo(expanded ? 1 : 0);
    }
}

}  // namespace brannoc
