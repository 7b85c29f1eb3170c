/*
 * Builds a ribbon with an optional icon and a right-aligned amount, and turns numbers into signed,
 * coloured text. Both value setters go through colorBySign and textOf; one types the result in,
 * the other stops any typing and sets it at once. The place of the sign depends on the language,
 * which the constructor asks for the box's direction and textOf asks again for each string.
 */
#include "client/ui/menu/component/ValueIndicator.h"

#include "client/lang/LanguageLoader.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/KeshTheme.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"

#include <cmath>

namespace brannoc {
namespace {

constexpr double TEXT_RIGHT_MARGIN = 10;
constexpr int TEXT_SIZE = 22;
constexpr Color GAIN_COLOR = 0x55FF55;
constexpr Color LOSS_COLOR = 0xFF5555;

bool writesSignAfterDigits() {
    return LanguageLoader::instance().currentLanguageId() == Language::FARSI;
}

}  // namespace

ValueIndicator::ValueIndicator(std::string_view iconName, double width, Color textColor, std::string_view background) {
    _background = addChild(make<Image>(keshTexture(background), KeshTheme::TEXT_RIBBON_SCALE9_GRID));
    _background->setWidth(width);
    const double height = _background->height();

    if (!iconName.empty()) {
        _icon = addChild(make<Image>(keshTexture(iconName)));
        _icon->alignPivot();
        _icon->setY(height / 2);
    }

    // The icon is centred on the ribbon's left edge, so the text starts where its inner half ends:
    // an icon 40 wide on a ribbon of 200 leaves 20 to 190.
    const Rect textArea = Rect::fromEdges(iconWidth() / 2, 0, width - TEXT_RIGHT_MARGIN, height);
    const TextBoxFormat format =
        TextBoxFormat::body(TEXT_SIZE, textColor).aligned(HAlign::Right).singleLine().shrinkTo();
    // Arabic keeps the sign before the digits, and a line drawn from left to right keeps it left of them, where
    // Persian, which writes it after them, has it too.
    _textBox = addChild(make<TextBox>(textArea, "", writesSignAfterDigits() ? format : format.leftToRight()));
    listen(*this, TAPPED, [this] { bubble(SELECT); });
}

void ValueIndicator::updateValue(double value) {
    colorBySign(value);
    _textBox->tweenString(textOf(value));
}

void ValueIndicator::updateValueInstantly(double value) {
    colorBySign(value);
    // A tween left running would go on typing the old amount over the new text.
    _textBox->stopTween();
    _textBox->setText(textOf(value));
}

void ValueIndicator::updateText(std::string text) {
    _textBox->stopTween();
    _textBox->setColor(COLOR_WHITE);
    _textBox->setText(std::move(text));
}

const std::string& ValueIndicator::text() const {
    return _textBox->text();
}

// Without an icon this is the widget's own origin.
Point ValueIndicator::globalIconPosition() const {
    return localToGlobal(_icon ? _icon->position() : Point());
}

double ValueIndicator::iconWidth() const {
    return _icon ? _icon->width() : 0;
}

void ValueIndicator::colorBySign(double value) {
    // With signs off the colour stays as it was last set, which after updateText is white.
    if (_showSign) {
        _textBox->setColor(value == 0 ? COLOR_WHITE : value > 0 ? GAIN_COLOR : LOSS_COLOR);
    }
}

std::string ValueIndicator::textOf(double value) const {
    if (value == 0) {
        return _showZeroAsDash ? "--" : "0";
    }
    // The digits come from the absolute value, so the sign is written once, by the line below:
    // with signs on, 5 gives "+5" and -5 gives "-5", or "5-" in Persian order. Zero has returned
    // by now and has no sign.
    const std::string digits = numberText(std::abs(value));
    const char* sign = value < 0 ? "-" : _showSign ? "+" : "";
    // Persian has the sign left of the digits, which in its direction is after them.
    return writesSignAfterDigits() ? digits + sign : sign + digits;
}

}  // namespace brannoc
