/*
 * Shows health as two bars that grow from the same left edge, their x scale being a share from 0
 * to 1, and as a number in a separate layer. The yellow bar lies under the fill, so it shows only
 * where it is the longer one. initialize builds the pieces that the showing methods dereference,
 * so it has to run before them.
 */
#include "client/battle/view/HealthBar.h"

#include <algorithm>

#include "client/battle/view/ViewKit.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double FILL_INSET = 2;
constexpr double NUMBER_GAP = 3;
constexpr Point NUMBER_SIZE{48, 22};
constexpr TextShadow NUMBER_OUTLINE = TextShadow::outline(1.5, 0x12062A);
constexpr double SLIDE_SECONDS = 0.25;
constexpr double LOSS_DELAY = 0.2;
constexpr double LOSS_SECONDS = 0.3;

Tween slide(Image& bar, double share, double seconds = SLIDE_SECONDS) {
    // Earlier tweens go first, or an unfinished slide would go on pulling the scale toward its old
    // end.
    removeTweens(bar);
    return tween(bar, seconds).scaleXTo(share).ease(Ease::InOut);
}

}  // namespace

HealthBar::HealthBar(int maximum, Style style, Sprite& labels)
    : _maximum(maximum), _health(maximum), _style(style), _labels(labels) {}

void HealthBar::initialize() {
    setY(_style.y);
    _background = addChild(fieldImage("health_bg_bar"));
    _pending = addChild(fieldImage("health_bar_yellow", {0, 0.5}));
    _fill = addChild(fieldImage(_style.fillTexture, {0, 0.5}));
    _pending->setX(left() + FILL_INSET);
    _fill->setX(left() + FILL_INSET);

    const auto format = TextBoxFormat::title(14).leftToRight().aligned(HAlign::Left).singleLine();
    _number = _labels.addChild(make<TextBox>(NUMBER_SIZE.x, NUMBER_SIZE.y, "000", format));
    _number->setShadow(NUMBER_OUTLINE);
    // left() is negative, so this lands right of the bar: a background 100 wide puts the number at
    // 3 + 50 = 53.
    _number->setX(NUMBER_GAP - left());
    _number->centerGlyphsVertically(_style.y);
}

double HealthBar::left() const {
    return -_background->width() / 2;
}

double HealthBar::shareOf(double health) const {
    return _maximum > 0 ? std::clamp(health / _maximum, 0.0, 1.0) : 0;
}

std::string HealthBar::numberText() const {
    return _style.hidesZero && _health <= 0 ? "" : concat(_health);
}

void HealthBar::showHealth(int health) {
    _health = health;
    slide(*_fill, shareOf(health));
    slide(*_pending, shareOf(health));
    _number->tweenString(numberText(), {.numeral = true});
}

double HealthBar::showChange(double change) {
    // With 60 of 100 and a change of -20, the fill goes to 0.4, yellow stays at 0.6 and 40 is
    // returned. With +20 the fill stays at 0.6 and yellow goes to 0.8. `_health` itself is
    // untouched.
    slide(*_fill, shareOf(_health + std::min(0.0, change)));
    slide(*_pending, shareOf(_health + std::max(0.0, change)));
    return shareOf(_health + change) * _maximum;
}

void HealthBar::showLossFrom(double healthBefore) {
    _pending->setScaleX(shareOf(healthBefore));
    // Runs down to `_health`, which must hold the new value by now.
    slide(*_pending, shareOf(_health), LOSS_SECONDS).delay(LOSS_DELAY);
}

void HealthBar::jumpTo(double health, double change) {
    stopAnimations(*this);
    // Rounded up, so a unit with 0.2 left still reads 1; the bars take the exact value.
    _health = ceilToInt(health);
    _fill->setScaleX(shareOf(health + std::min(0.0, change)));
    _pending->setScaleX(shareOf(health + std::max(0.0, change)));
    // The number is no child of this bar, so its tween is stopped separately before the text is
    // set.
    _number->stopTween();
    _number->setText(numberText());
}

void HealthBar::setShown(bool shown) {
    setVisible(shown);
    _number->setVisible(shown);
}

}  // namespace brannoc
