/*
 * Draws a level number over an icon, both centred on the badge's own origin, and can make the icon
 * flash. The icon has to be created first, because the number's box takes its width from it.
 */
#include "client/ui/menu/component/LevelBadge.h"

#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr int NUMBER_SIZE = 24;
constexpr double NUMBER_HEIGHT = 30;
constexpr double SHINE_SCALE = 1.25;
/// The room that a badge keeps when its icon cannot be found.
constexpr double STAND_IN_WIDTH = 45;
constexpr double STAND_IN_HEIGHT = 49;

}  // namespace

LevelBadge::LevelBadge(int level, std::string_view iconName) {
    _icon = addChild(make<Image>(keshTexture(iconName)));
    // With the pivot in the middle, `shine` scales the icon about its centre and the number stays
    // over it.
    _icon->alignPivot();
    _number = addChild(make<TextBox>(
        iconWidth(), NUMBER_HEIGHT, "",
        TextBoxFormat::title(NUMBER_SIZE, COLOR_BLACK).leftToRight().centered().singleLine().digitsAsWritten()));
    _number->setTouchable(false);
    updateLevelValue(level);
}

void LevelBadge::updateLevelValue(int level) {
    _number->setText(concat(level));
    _number->setX(-_number->width() / 2);
    _number->centerGlyphsVertically(0);
}

void LevelBadge::shine(double seconds) {
    // An earlier shine still running would fight over the scale, and its end would take the filter
    // off too soon.
    removeTweens(*_icon);
    _icon->setScale(SHINE_SCALE);
    // The icon shrinks from 1.25 to 1 while its added brightness falls from 1 to 0; then the
    // filter is removed.
    tween(*_icon, seconds)
        .scaleTo(1)
        .value(1, 0, [this](double brightness) { _icon->setFilter(ColorMatrix().brightness(brightness)); })
        .ease(Ease::Out)
        .onComplete([this] { _icon->setFilter({}); });
}

double LevelBadge::iconWidth() const {
    return _icon->texture() ? _icon->texture().width() : STAND_IN_WIDTH;
}

double LevelBadge::iconHeight() const {
    return _icon->texture() ? _icon->texture().height() : STAND_IN_HEIGHT;
}

}  // namespace brannoc
