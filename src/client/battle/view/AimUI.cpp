#include "client/battle/view/AimUI.h"

#include <utility>

#include "client/battle/view/ViewKit.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

/// The tank's power stops at 1; a value read back from the wire may fall short of it by a rounding.
constexpr double FULL_POWER = 1 - 1e-6;
constexpr double FULL_POP_SCALE = 1.5;
constexpr double FULL_POP_SECONDS = 0.25;

}  // namespace

void AimUI::initialize() {
    addChild(fieldImage("aim_circle"));
    _bar = addChild(fieldImage("power_bar", {0, 0.5}));
    _fullBar = _bar->texture();
    _cappedBar = fieldImage("power_bar_full")->texture();
}

void AimUI::setAimAngle(double angle) {
    _bar->setRotation(angle);
}

void AimUI::setAimPower(double power) {
    // The picture is as long as the circle's radius, so cutting it spares a mask.
    _bar->setVisible(power > 0);
    const bool wasFull = std::exchange(_isFull, power >= FULL_POWER);
    if (power > 0) {
        _bar->setTexture(_isFull ? _cappedBar : _fullBar.part({0, 0, _fullBar.width() * power, _fullBar.height()}));
        _bar->readjustSize();
    }
    if (_isFull && !wasFull) {
        _bar->setScaleY(FULL_POP_SCALE);
        tween(*_bar, FULL_POP_SECONDS).scaleYTo(1).ease(Ease::OutBack);
    } else if (!_isFull && wasFull) {
        removeTweens(*_bar);
        _bar->setScaleY(1);
    }
}

}  // namespace brannoc
