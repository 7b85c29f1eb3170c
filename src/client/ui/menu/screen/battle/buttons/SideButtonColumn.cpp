/*
 * Keeps the side buttons in the order they were added and stacks the visible ones from the top.
 */
#include "client/ui/menu/screen/battle/buttons/SideButtonColumn.h"

#include "client/ui/menu/screen/battle/buttons/SideButton.h"

namespace brannoc {
namespace {

constexpr double GAP = 10;

}  // namespace

void SideButtonColumn::initialize() {
    addButtons();
}

void SideButtonColumn::add(const Ref<SideButton>& button) {
    _buttons.push_back(addChild(button));
    listen(*button, CHANGE, &SideButtonColumn::stack);
}

void SideButtonColumn::refresh() {
    for (const Ref<SideButton>& button : _buttons) {
        button->refresh();
    }
    // Needed even without a `CHANGE`, which a button that was visible from the start does not
    // send.
    stack();
}

void SideButtonColumn::stack() {
    double top = 0;
    for (const Ref<SideButton>& button : _buttons) {
        if (button->isVisible()) {
            // A button's y is its middle: two of height 60 stand at 30 and 100.
            button->setY(top + button->height() / 2);
            top += button->height() + GAP;
        }
    }
}

}  // namespace brannoc
