/*
 * Wraps a scroll container in a header and a footer, both kept as chrome outside the view port.
 * viewPortInsets() reserves their heights, the base class lays out the content in what is left,
 * and arrange() puts the two bars into the reserved strips. The header is built late: commit() or
 * an outside call to header() spends the factory, and the result stays until setHeaderFactory()
 * drops it.
 */
#include "platform/controls/Panel.h"

#include <algorithm>

namespace brannoc {

Panel::Panel(std::string title) : _title(std::move(title)), _headerFactory([] { return make<Header>(); }) {}

void Panel::setHeaderFactory(HeaderFactory factory) {
    _header.disposeAndReset();
    _headerFactory = std::move(factory);
    invalidate();
}

Control* Panel::header() {
    // Emptying the factory before it runs means it builds once; later calls return the same
    // header, or the same null.
    if (const HeaderFactory factory = std::exchange(_headerFactory, {})) {
        _header = factory();
        if (dynamic_cast<Header*>(_header.get()) && _header->styleNames().empty())
            _header->setStyleName(headerStyleName());
        if (_header)
            addFrontChrome(_header);
    }
    return _header;
}

void Panel::setFooter(Ref<Control> footer) {
    if (footer == _footer)
        return;
    if (_footer)
        _footer->removeFromParent();
    _footer = std::move(footer);
    if (_footer)
        addFrontChrome(_footer);
    invalidateLayout();
}

void Panel::commit() {
    if (auto* titled = dynamic_cast<Titled*>(header()))
        titled->setTitle(_title);
    ScrollContainer::commit();
}

// A missing bar, or one left out of the layout, takes no room.
Extent Panel::sizeOf(Control* bar, SizeHint panelSize) const {
    return bar && bar->includeInLayout() ? bar->preferredSize({.width = _outerPadding->inside(panelSize).width})
                                         : Extent{};
}

// With an outer padding of 10, a header 60 high, no footer and a padding of 5, the top inset is 75
// and the bottom one 15.
Insets Panel::viewPortInsets(SizeHint size) {
    const Insets inner = padding();
    return {.top = _outerPadding->top + sizeOf(_header, size).height + inner.top,
            .right = _outerPadding->right + inner.right,
            .bottom = _outerPadding->bottom + sizeOf(_footer, size).height + inner.bottom,
            .left = _outerPadding->left + inner.left};
}

Extent Panel::measure(SizeHint hint) {
    Extent size = ScrollContainer::measure(hint);
    size.width = std::max(size.width,
                          _outerPadding->width() + std::max(sizeOf(_header, hint).width, sizeOf(_footer, hint).width));
    return size;
}

void Panel::arrange() {
    const Rect area = _outerPadding->inside(actualSize());
    if (_header) {
        _header->imposeSize({.width = area.width});
        _header->setPosition(area.topLeft());
    }
    if (_footer) {
        // Imposed before height() is read, because the footer is placed by its bottom edge.
        _footer->imposeSize({.width = area.width});
        _footer->setPosition(area.x, area.bottom() - _footer->height());
    }
    ScrollContainer::arrange();
}

}  // namespace brannoc
