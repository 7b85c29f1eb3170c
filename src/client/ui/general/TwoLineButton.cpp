#include "client/ui/general/TwoLineButton.h"

#include "client/main/Assets.h"
#include "client/ui/text/TextBox.h"

namespace brannoc {
namespace {

constexpr double SCALE_WHEN_DOWN = 0.95;

constexpr double TITLE_TOP = 6;
constexpr double TITLE_SIDE_MARGIN = 8;
constexpr double TITLE_HEIGHT_SHARE = 0.4;

constexpr double SECOND_LINE_CENTER_SHARE = 0.65;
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

    const Rect titleArea(TITLE_SIDE_MARGIN, TITLE_TOP, width - 2 * TITLE_SIDE_MARGIN, _size.y * TITLE_HEIGHT_SHARE);
    const auto titleFormat = TextBoxFormat::body(look.titleSize, look.titleColor).centered().singleLine().shrinkTo();
    _title = overlay().addChild(make<TextBox>(titleArea, std::move(title), titleFormat));
    _title->setTouchable(false);

    _secondLine = overlay().addChild(make<Sprite>());
    _secondLine->setTouchable(false);
    const auto valueFormat =
        TextBoxFormat::title(VALUE_SIZE, look.valueColor).centered().singleLine().shrinkTo(VALUE_MIN_SIZE);
    _value = _secondLine->addChild(make<TextBox>(width, VALUE_HEIGHT, std::move(value), valueFormat));
    _value->autoSizeHorizontally();
    arrangeSecondLine();
}

void TwoLineButton::setText(std::string title, std::string value) {
    _title->setText(std::move(title));
    _value->setText(std::move(value));
    arrangeSecondLine();
}

void TwoLineButton::setTextColors(Color title, Color value) {
    _title->setColor(title);
    _value->setColor(value);
}

void TwoLineButton::addIcon(std::string_view texture, double maxSize, bool beforeText) {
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
    arrangeSecondLine();
}

void TwoLineButton::removeSecondLine() {
    _secondLine->removeFromParent();
}

void TwoLineButton::setTitleAlone(bool alone) {
    _title->setY(alone ? (_size.y - _title->height()) / 2 : TITLE_TOP);
}

void TwoLineButton::arrangeSecondLine() {
    _value->setPosition(0, 0);
    if (_icon) {
        _icon->setX(_iconBeforeText ? -_icon->width() - ICON_GAP : _value->width() + ICON_GAP);
        _value->centerGlyphsVertically(_icon->height() / 2);
    }
    // A value that is too long even in its smallest font would run off the button.
    const double room = _size.x - 2 * TITLE_SIDE_MARGIN;
    _secondLine->setScale(room / std::max(room, _secondLine->localBounds().width));
    _secondLine->alignPivot();
    _secondLine->setPosition(_size.x / 2, _size.y * SECOND_LINE_CENTER_SHARE);
}

}  // namespace brannoc
