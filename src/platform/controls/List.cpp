/*
 * Builds one item per text, and uses the item's child index as the number for selection and
 * events. The picker keeps its own texts and selection, and has a list only while it is open. A
 * tap travels from the item's TRIGGERED through the list's ITEM_CHOSEN to the picker, which closes
 * the list and takes over the index.
 */
#include "platform/controls/List.h"

#include <algorithm>

#include "platform/controls/PopUps.h"
#include "platform/display/Stage.h"

namespace brannoc {

List::List() {
    setHorizontalScrollPolicy(ScrollPolicy::Off);
}

void List::setItems(const std::vector<std::string>& items) {
    disposeChildren();
    for (const std::string& text : items) {
        // Read before the item is added, the count is the index that the item is about to get.
        const int index = numChildren();
        wiring().listen(*addChild(make<ListItem>(text)), TRIGGERED, [this, index] {
            setSelectedIndex(index);
            dispatch(ITEM_CHOSEN, index);
        });
    }
    invalidate();
    setSelectedIndex(-1);
}

void List::setSelectedIndex(int index) {
    // The children decide what is in range, so items must be set before one can be selected.
    if (update(_selectedIndex, childAt(index) ? index : -1))
        dispatch(CHANGE);
}

void List::commit() {
    for (DisplayObject* child : children()) {
        if (auto* item = dynamic_cast<ListItem*>(child))
            item->setStyleName(*_itemStyle);
    }
    ScrollContainer::commit();
    // A free layout counts as none chosen and gives way to a column; any other layout is kept.
    if (std::holds_alternative<FreeLayout>(layout()))
        content().setLayout(VerticalLayout{.stretch = true});
}

PickerList::PickerList() : _button(addBackChrome(make<Button>("", styles::PICKER_LIST_BUTTON))) {
    wiring().listen(*_button, TRIGGERED, [this] { openList(); });
    // The open list hangs in the pop-ups rather than under the picker, so it has to be closed
    // explicitly.
    wiring().listen(*this, REMOVED_FROM_STAGE, [this] { closeList(); });
}

void PickerList::setItems(std::vector<std::string> items) {
    // An open list was filled with the old texts, and its indexes would not fit the new ones.
    closeList();
    update(_items, std::move(items));
    setSelectedIndex(-1);
}

void PickerList::setSelectedIndex(int index) {
    if (update(_selectedIndex, index >= 0 && index < std::ssize(_items) ? index : -1))
        dispatch(CHANGE);
}

void PickerList::commit() {
    _button->setLabel(_selectedIndex >= 0 ? _items[_selectedIndex] : _prompt);
    _button->setEnabled(isEnabled());
    if (!isEnabled())
        closeList();
}

void PickerList::openList() {
    if (_list || _items.empty() || !isOnStage())
        return;
    const Ref<List> list = make<List>();
    list->setStyleName(styles::PICKER_LIST_LIST);
    list->setItems(_items);
    list->setSelectedIndex(_selectedIndex);
    wiring().listen(*list, ITEM_CHOSEN, [this](int index) {
        // Closing comes first, so that a listener to CHANGE already finds the picker without a
        // list.
        closeList();
        setSelectedIndex(index);
    });

    const Ref<Button> outside = makeOverlay(0);
    wiring().listen(*outside, TRIGGERED, [this] { closeList(); });
    _list = popUps().add(list, {.centered = false, .overlay = outside});
    // Placing it before each render keeps the list beside a picker that moves or scrolls.
    list->listen(stage(), PRE_RENDER, [this] { placeList(); });  // the list never outlives the picker
    placeList();
    if (const DisplayObject* selected = list->childAt(_selectedIndex)) {
        // Aims to show the selected item in the middle: with its centre at 300 and a view 200
        // high, the position is 200.
        list->setVerticalScrollPosition(selected->bounds().center().y - list->viewPort().height / 2);
    }
}

void PickerList::placeList() {
    if (!_list)
        return;
    const Rect anchor = stageBounds();
    _list->setMinWidth(anchor.width);
    const double below = anchor.bottom() + *_listGap;
    const double above = anchor.y - *_listGap - _list->height();
    // Below is preferred if the list fits there. On a stage 600 high, with the picker from 410 to
    // 450, a gap of 10 and a list of 200, below would end at 660, so the list goes to 410 - 10 -
    // 200 = 200.
    const double y = below + _list->height() <= stage().height() ? below : above;
    // The limit of 0 is applied last, so a list larger than the stage keeps its left and top edges
    // in view.
    _list->setPosition(std::max(0.0, std::min(anchor.x, stage().width() - _list->width())), std::max(0.0, y));
}

}  // namespace brannoc
