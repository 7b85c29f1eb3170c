/*
 * Draws a gift's pin as an image button whose bottom centre sits on the sprite's origin, so that
 * setting the position puts the tip on the bar. Label, icon and tick are laid out upwards from
 * there, with negative y. A marker may pulse while its gift waits, and setClaimed() ends that and
 * fixes the final look.
 */
#include "client/ui/menu/screen/medalpath/MedalGiftMarker.h"

#include "client/lang/TextManager.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double PRESSED_SCALE = 0.98;
constexpr double LABEL_Y = -97;
constexpr double LABEL_HEIGHT = 20;
constexpr double LABEL_MARGIN = 8;
constexpr double ICON_Y = -45;
constexpr double ICON_SIZE = 44;
constexpr Point TICK_OFFSET{2, -76};
constexpr double TICK_SIZE = 28;

constexpr double PULSE_SECONDS = 0.25;
constexpr double PULSE_SCALE = 1.25;
constexpr int PULSE_PASSES = 9;

}  // namespace

MedalGiftMarker::MedalGiftMarker(battle::MedalPathGift gift, std::string_view background, std::string_view textKey)
    : _gift(std::move(gift)) {
    _button = addChild(make<ImageButton>(keshTexture(background)));
    _button->setScaleWhenDown(PRESSED_SCALE);
    _button->alignPivot(HAlign::Center, VAlign::Bottom);

    if (!textKey.empty()) {
        const double width = _button->width() - 2 * LABEL_MARGIN;
        addChild(make<TextBox>(Rect(-width / 2, LABEL_Y, width, LABEL_HEIGHT), TextManager::getString(textKey),
                               TextBoxFormat::body(12).centered().singleLine().shrinkTo(8)))
            ->setTouchable(false);
    }
}

void MedalGiftMarker::addIcon(std::string_view texture) {
    const auto icon = addChild(make<Image>(keshTexture(texture)));
    icon->alignPivot();
    icon->scaleToFit(ICON_SIZE, ICON_SIZE);
    icon->setY(ICON_Y);
    icon->setTouchable(false);
}

void MedalGiftMarker::pulse() {
    // With an odd number of passes, the last one runs from 1 up to 1.25 and stays there.
    tween(*this, PULSE_SECONDS).scaleTo(PULSE_SCALE).ease(Ease::OutBack).repeat(PULSE_PASSES).reverse();
}

void MedalGiftMarker::setClaimed() {
    // Later calls do nothing, so that repeated states do not stack up ticks.
    if (std::exchange(_claimed, true)) {
        return;
    }
    // A pulse still running would overwrite the scale set next.
    removeTweens(*this);
    setScale(1);
    setTouchable(false);
    _button->setTexture(keshTexture("medal_path_gift_claimed"));
    // The new texture may differ in size, so the button is measured again before its pivot returns
    // to the tip.
    _button->readjustSize();
    _button->alignPivot(HAlign::Center, VAlign::Bottom);

    const auto tick = addChild(make<Image>(keshTexture("medal_path_gift_tick")));
    tick->alignPivot(HAlign::Right, VAlign::Top);
    tick->scaleToFit(TICK_SIZE, TICK_SIZE);
    tick->setPosition(Point(_button->width() / 2, 0) + TICK_OFFSET);
}

}  // namespace brannoc
