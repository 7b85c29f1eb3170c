/*
 * Turns a list of entries into child buttons, and on each commit hands them their style, minimum
 * width and the row's layout. The style names are kept in the order of the list, parallel to the
 * children.
 */
#include "platform/controls/ButtonGroup.h"

namespace brannoc {

void ButtonGroup::setButtons(std::vector<ButtonEntry> entries) {
    disposeChildren();
    _ownStyles.clear();
    for (ButtonEntry& entry : entries) {
        const int index = numChildren();
        const Ref<Button> button = addChild(make<Button>(std::move(entry.label)));
        button->setName(std::move(entry.name));
        _ownStyles.push_back(std::move(entry.styleName));
        // The index is fixed here, which holds because the list is replaced as a whole.
        wiring().listen(*button, TRIGGERED, [this, index, action = std::move(entry.action)] {
            if (action)
                action();
            dispatch(BUTTON_CHOSEN, index);
        });
    }
    invalidate();
}

void ButtonGroup::commit() {
    for (int index = 0; const std::string& own : _ownStyles) {
        if (Button* button = buttonAt(index++)) {
            button->setStyleName(own.empty() ? *_buttonStyle : own);
            button->setMinWidth(*_buttonMinWidth);
        }
    }
    setLayout(
        HorizontalLayout{.gap = *_gap, .hAlign = *_hAlign, .stretch = true, .shrink = true, .reversed = *_reversed});
}

}  // namespace brannoc
