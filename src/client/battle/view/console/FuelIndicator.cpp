/*
 * Draws the level by cutting the fuel's picture down to its lower part, and blinks the can's frame
 * when the level falls from above zero to zero. The previous value decides whether the alarm
 * starts, so a can set to zero twice, or before it ever held fuel, stays quiet. A level above
 * zero, or a reset, ends the alarm.
 */
#include "client/battle/view/console/FuelIndicator.h"

#include <algorithm>
#include <cmath>

#include "client/manager/AudioManager.h"
#include "client/stage/Assets.h"
#include "platform/display/Image.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr Color ALARM_COLOR = 0xFF0000;
constexpr double ALARM_PASS_SECONDS = 0.25;
constexpr int ALARM_PASSES = 4;
/// The fuel's picture is only as large as the can's window, so that all of the range can be seen.
constexpr Point WINDOW_CORNER{7, 19};

}  // namespace

FuelIndicator::FuelIndicator(double bodyHue, bool emptySoundEnabled) : _emptySoundEnabled(emptySoundEnabled) {
    addChild(make<Image>(coreTexture("fuel_gallon_back")));
    _body = addChild(make<Image>(coreTexture("fuel_gallon_body")));
    _body->setPosition(WINDOW_CORNER);
    if (bodyHue != 0)
        _body->setFilter(ColorMatrix().hue(bodyHue));
    _frame = addChild(make<Image>(coreTexture("fuel_gallon_stroke")));
}

void FuelIndicator::setValue(double newValue) {
    const double previous = value();
    // NaN and both infinities count as empty; other values are clamped.
    _value = std::isfinite(newValue) ? std::clamp(newValue, 0.0, 1.0) : 0;
    showLevel(*_value);
    if (*_value > 0)
        stopAlarm();
    else if (previous > 0)
        startAlarm();
}

void FuelIndicator::reset() {
    stopAlarm();
    _value.reset();
    showLevel(0);
}

void FuelIndicator::showLevel(double share) {
    // A part of the texture, where a clip would cost two draw calls.
    const Texture full = coreTexture("fuel_gallon_body");
    // With a texture 80 high and a share of 0.25, `drained` is 60: the lower 20 rows are kept and
    // drawn 60 further down, so the fuel's bottom edge stays put.
    const double drained = full.height() * (1 - share);
    _body->setVisible(share > 0);
    if (share <= 0 || !full)
        return;
    _body->setTexture(full.part(Rect::fromEdges(0, drained, full.width(), full.height())));
    _body->readjustSize();
    _body->setY(WINDOW_CORNER.y + drained);
}

void FuelIndicator::startAlarm() {
    stopAlarm();
    tween(*_frame, ALARM_PASS_SECONDS).tintTo(ALARM_COLOR).repeat(ALARM_PASSES).reverse().onComplete([this] {
        _frame->setColor(COLOR_WHITE);
    });
    if (_emptySoundEnabled)
        AudioManager::instance().playRandomSound({"sfx_out_of_fuel_01", "sfx_out_of_fuel_02", "sfx_out_of_fuel_03"});
}

void FuelIndicator::stopAlarm() {
    // A tween cut short leaves the tint wherever it was, so white is set by hand.
    removeTweens(*_frame);
    _frame->setColor(COLOR_WHITE);
}

}  // namespace brannoc
