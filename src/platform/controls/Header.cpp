/*
 * Lays out a title between two groups of items. The title and the groups get their resolved styles
 * in commit(), before they are measured and arranged. Measuring and arranging both reckon the
 * sides with roomTakenBy(), so the gaps that are asked for are also the gaps that are left.
 */
#include "platform/controls/Header.h"

#include <algorithm>

namespace brannoc {

Header::Header(const std::string& title)
    : _title(addBackChrome(make<Caption>())),
      _left(addBackChrome(make<LayoutGroup>())),
      _right(addBackChrome(make<LayoutGroup>())) {
    _title->setText(title);
    _title->setOverflow(TextOverflow::ScaleDown);
    _title->setVerticalAlign(VAlign::Center);
}

void Header::commit() {
    TextFormat format = textFormat();
    format.align = *_titleAlign;
    _title->setTextFormat(format);
    for (LayoutGroup* items : {_left.get(), _right.get()})
        items->setLayout(HorizontalLayout{.gap = *_gap, .vAlign = VAlign::Center});
}

double Header::roomTakenBy(LayoutGroup& items) const {
    // An empty side takes no gap either, so a lone title can use the full width.
    return items.numChildren() > 0 ? items.preferredSize().width + *_gap : 0;
}

Extent Header::measure(SizeHint) {
    const Extent title = _title->preferredSize();
    // The wider side counts twice, which leaves a centred title its full width. A title of 100
    // with 40 and 20 beside it and a gap of 10 asks for 100 + 2 * 50 = 200.
    return padding().around({title.width + 2 * std::max(roomTakenBy(*_left), roomTakenBy(*_right)),
                             std::max({title.height, _left->preferredSize().height, _right->preferredSize().height})});
}

void Header::arrange() {
    const Rect area = innerArea();
    // An item higher than the room hangs down rather than stick out of the top.
    const auto topOf = [&](const LayoutGroup& items) { return std::max(0.0, area.center().y - items.height() / 2); };
    _left->setPosition(area.x, topOf(*_left));
    _right->setPosition(area.right() - _right->width(), topOf(*_right));

    double left = roomTakenBy(*_left);
    double right = roomTakenBy(*_right);
    // Equal margins centre the title in the header rather than in the space left over: with 50 and
    // 30 taken out of 200, it gets 100 starting at 50, not 120.
    if (*_titleAlign == HAlign::Center)
        left = right = std::max(left, right);
    _title->imposeSize({std::max(0.0, area.width - left - right), area.height});
    _title->setPosition(area.x + left, area.y);
}

}  // namespace brannoc
