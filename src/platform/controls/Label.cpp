/*
 * Shows its text through a TextField child that it formats, measures and places. The order
 * matters: commit() must set the format first, because textPadding() reads it back from the field
 * for the font's correction, and both measuring and arranging build on that padding.
 */
#include "platform/controls/Label.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/display/text/FontFamily.h"

namespace brannoc {

Label::Label(std::string text) : _field(addBackChrome(make<TextField>(std::move(text)))) {
    setTouchedWhole(true);
}

void Label::setText(std::string text) {
    if (text == _field->text())
        return;
    _field->setText(std::move(text));
    invalidate();
}

void Label::commit() {
    _field->setFormat(textFormat());
    _field->setWordWrap(*_wordWrap);
    _field->setOverflow(*_overflow);
}

Extent Label::measure(SizeHint hint) {
    const Point size = _field->measure(textPadding().inside(hint).width);
    return textPadding().around({size.x, size.y});
}

void Label::arrange() {
    const Rect area = textPadding().inside(actualSize());
    _field->setBoxWidth(area.width);
    // The spare height is negative when the text is higher than the area. A centred text of 30 in
    // an area of 20 starts at -5 and so sticks out equally at both ends.
    const double spare = *_verticalAlign == VAlign::Top ? 0 : area.height - _field->height();
    _field->setPosition(area.x, area.y + alignedOffset(*_verticalAlign, spare));
}

Insets Label::textPadding() const {
    Insets insets = padding();
    const TextFormat& format = _field->format();
    if (_correctsFont)
        insets.top += roundHalfUp(FontFamily::named(format.font).correction(format.size));
    return insets;
}

Caption::Caption() {
    // Touches are left to the control that the caption belongs to.
    setTouchable(false);
    setCorrectsFont(true);
}

}  // namespace brannoc
