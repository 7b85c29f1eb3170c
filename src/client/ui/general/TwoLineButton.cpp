/*
 * Draws a title near the top of a textured button and, under it, a line that holds a value and an
 * optional icon. Value and icon share the sprite _secondLine, so they are scaled and centred as
 * one. Whatever changes the value's text or the icon ends in arrangeSecondLine, which lays the
 * line out again from the sizes the two have by then.
 */
#include "client/ui/general/TwoLineButton.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"

namespace brannoc {
namespace {

constexpr double SCALE_WHEN_DOWN = 0.95;

constexpr double TITLE_TOP = 6;
/// Keeps a long value inside the button's face.
constexpr double VALUE_SIDE_MARGIN = 8;
constexpr double TITLE_HEIGHT_SHARE = 0.4;

/// The second line sits a little lower until its first change, and higher from then on.
constexpr double FIRST_SECOND_LINE_CENTER_SHARE = 0.625;
constexpr double SECOND_LINE_CENTER_SHARE = 0.6;
constexpr double ICON_AFTER_TEXT_LIFT = 4;
constexpr double VALUE_HEIGHT = 24;
constexpr int VALUE_SIZE = 22;
constexpr int VALUE_MIN_SIZE = 18;
constexpr double ICON_SCALE = 0.65;
constexpr double ICON_GAP = 5;

}  // namespace

TwoLineButton::TwoLineButton(Texture up, std::string title, std::string value, double width, const TwoLineLook& look)
    : ImageButton(up, look.grid), _size(width, up.height()) {
    setWidth(width);
    setScaleWhenDown(SCALE_WHEN_DOWN);

    const Rect titleArea(0, TITLE_TOP, width, _size.y * TITLE_HEIGHT_SHARE);
    const auto titleFormat = TextBoxFormat::body(look.titleSize, look.titleColor).centered().singleLine().shrinkTo();
    _title = overlay().addChild(make<TextBox>(titleArea, std::move(title), titleFormat));
    _title->setTouchable(false);

    _secondLine = overlay().addChild(make<Sprite>());
    _secondLine->setTouchable(false);
    const auto valueFormat =
        TextBoxFormat::title(VALUE_SIZE, look.valueColor).centered().singleLine().shrinkTo(VALUE_MIN_SIZE);
    _value = _secondLine->addChild(make<TextBox>(width, VALUE_HEIGHT, std::move(value), valueFormat));
    _value->autoSizeHorizontally();
    arrangeSecondLine(FIRST_SECOND_LINE_CENTER_SHARE);
}

void TwoLineButton::setText(std::string title, std::string value) {
    _title->setText(std::move(title));
    _value->setText(std::move(value));
    arrangeSecondLine(SECOND_LINE_CENTER_SHARE);
}

void TwoLineButton::setTextColors(Color title, Color value) {
    _title->setColor(title);
    _value->setColor(value);
}

void TwoLineButton::addIcon(std::string_view texture, double maxSize, bool beforeText) {
    // The old icon goes first, so there is at most one. With an empty name _icon stays null, and
    // arrangeSecondLine then centres the value by itself.
    _icon.disposeAndReset();
    _iconBeforeText = beforeText;
    if (!texture.empty()) {
        _icon = _secondLine->addChild(make<Image>(keshTexture(texture)));
        if (maxSize > 0) {
            _icon->scaleToFit(maxSize, maxSize);
        } else {
            _icon->setScale(ICON_SCALE);
        }
    }
    arrangeSecondLine(SECOND_LINE_CENTER_SHARE);
}

void TwoLineButton::removeSecondLine() {
    _secondLine->removeFromParent();
}

void TwoLineButton::setTitleAlone(bool alone) {
    // With a button 66 high and a title box 26.4 high, the title alone stands at y 19.8 instead of
    // 6.
    _title->setY(alone ? (_size.y - _title->height()) / 2 : TITLE_TOP);
}

void TwoLineButton::arrangeSecondLine(double centerShare) {
    // The icon is placed relative to the value, so the value returns to the origin before either
    // is measured.
    _value->setPosition(0, 0);
    if (_icon && _iconBeforeText) {
        _icon->setPosition(-_icon->width() - ICON_GAP, 0);
        _value->centerGlyphsVertically(_icon->height() / 2);
    } else if (_icon) {
        _icon->setPosition(_value->width() + ICON_GAP, -ICON_AFTER_TEXT_LIFT);
    }
    // A value that is too long even in its smallest font would run off the button.
    const double room = _size.x - 2 * VALUE_SIDE_MARGIN;
    _secondLine->setScale(room / std::max(room, _secondLine->localBounds().width));
    // The pivot follows the line's present contents, so it has to be aligned again after each
    // change for the position below to centre value and icon together.
    _secondLine->alignPivot();
    _secondLine->setPosition(_size.x / 2, _size.y * centerShare);
}

}  // namespace brannoc
