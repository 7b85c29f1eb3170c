/*
 * Shows a row of symbols, one child per page, so that a child's index is its page number. Changes
 * of count and taps both go through setSelectedIndex(), which keeps the index in range, and
 * commit() then hands each child the symbol that fits the selection.
 */
#include "platform/controls/PageIndicator.h"

#include <algorithm>

#include "platform/controls/ImageLoader.h"

namespace brannoc {

PageIndicator::PageIndicator(int pageCount) {
    setPageCount(pageCount);
    setTouchedWhole(true);
    setUsesHandCursor(true);
    wiring().listen(*this, TAPPED, [this](const Touch& touch) { onTapped(touch); });
}

void PageIndicator::setPageCount(int count) {
    disposeChildren();
    for (int page = 0; page < count; ++page)
        addChild(make<ImageLoader>());
    invalidate();
    // Applying the old index again fits it to the new count: page 4 becomes 2 when only three
    // pages are left.
    setSelectedIndex(_selectedIndex);
}

void PageIndicator::setSelectedIndex(int index) {
    // The lower limit is applied last: without pages the upper one is -1, and the index still
    // becomes 0. No child exists there, which is why onTapped() checks for null.
    if (update(_selectedIndex, std::max(0, std::min(index, pageCount() - 1))))
        dispatch(CHANGE);
}

void PageIndicator::setSymbols(Texture normal, Texture selected) {
    assign(_normalSymbol, std::move(normal));
    assign(_selectedSymbol, std::move(selected));
}

void PageIndicator::commit() {
    setLayout(HorizontalLayout{.gap = *_gap, .hAlign = HAlign::Center, .vAlign = VAlign::Center});
    for (int page = 0; page < pageCount(); ++page) {
        if (auto* symbol = dynamic_cast<ImageLoader*>(childAt(page)))
            symbol->setSource(page == _selectedIndex ? *_selectedSymbol : *_normalSymbol);
    }
}

void PageIndicator::onTapped(const Touch& touch) {
    const DisplayObject* selected = childAt(_selectedIndex);
    if (!selected || !isEnabled())
        return;
    const double x = touch.locationIn(*this).x;
    // Each comparison counts as 1 or 0, so a tap right of the selected symbol goes one page on,
    // left of it one back, and on it nowhere, however far away the tap is.
    setSelectedIndex(_selectedIndex + (x > selected->bounds().right()) - (x < selected->bounds().x));
}

}  // namespace brannoc
