/*
 * Draws an energy icon with a text below it, and can add a spark animation or a rocking motion.
 * The text stands at "-" until it is first set.
 */
#include "client/battle/view/console/EnergyIndicator.h"

#include <cmath>

#include "client/battle/view/console/HudArt.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Numbers.h"
#include "platform/display/FrameClip.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr int NUMBER_SIZE = 36;
constexpr double NUMBER_Y = 34;
constexpr Point NUMBER_BOX{90, 46};
constexpr double CHARGE_FPS = 30;
constexpr double CHARGE_SCALE = 0.6;
constexpr double WIGGLE_SECONDS = 0.4;
constexpr double WIGGLE_ANGLE = 0.12;
constexpr int WIGGLE_SWINGS = 3;

}  // namespace

EnergyIndicator::EnergyIndicator() {
    const auto icon = addChild(make<ImageButton>(coreTexture("console_energy")));
    icon->setScaleWhenDown(1);
    icon->alignPivot();

    _number = addChild(
        make<TextBox>(NUMBER_BOX.x, NUMBER_BOX.y, "-", TextBoxFormat::title(NUMBER_SIZE).centered().singleLine()));
    outline(*_number);
    _number->alignPivot();
    _number->setY(NUMBER_Y);
    _number->setTouchable(false);
}

const std::string& EnergyIndicator::text() const {
    return _number->text();
}

void EnergyIndicator::setText(std::string text) {
    _number->setText(std::move(text));
}

void EnergyIndicator::showCharge() {
    // Made on first use and kept; later calls rewind the same clip to frame 0.
    if (!_charge) {
        _charge = addChild(make<FrameClip>(assetsCore().textures("energy_charge"), CHARGE_FPS));
        _charge->alignPivot();
        _charge->setScale(CHARGE_SCALE);
        _charge->setBlendMode(BlendMode::Add);
    }
    _charge->setCurrentFrame(0);
    _charge->play();
}

void EnergyIndicator::wiggle() {
    // `_wiggle` owns only this tween, so restarting it leaves tweens on the indicator itself
    // running.
    removeTweens(_wiggle);
    tween(_wiggle, WIGGLE_SECONDS).value(0, 1, [this](double phase) {
        // Three full swings that die away: at phase 1/12 the angle is 0.12 * 11/12 = 0.11, and at
        // phase 1 it is 0, so no reset is needed.
        setRotation(std::sin(phase * WIGGLE_SWINGS * 2 * PI) * WIGGLE_ANGLE * (1 - phase));
    });
}

}  // namespace brannoc
