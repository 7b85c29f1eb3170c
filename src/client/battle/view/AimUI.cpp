#include "client/battle/view/AimUI.h"

#include "client/battle/view/ViewKit.h"

namespace brannoc {

void AimUI::initialize() {
    addChild(fieldImage("aim_circle"));
    _bar = addChild(fieldImage("power_bar", {0, 0.5}));
    _fullBar = _bar->texture();
}

void AimUI::setAimAngle(double angle) {
    _bar->setRotation(angle);
}

void AimUI::setAimPower(double power) {
    // The picture is as long as the circle's radius, so cutting it spares a mask.
    _bar->setVisible(power > 0);
    if (power > 0) {
        _bar->setTexture(_fullBar.part({0, 0, _fullBar.width() * power, _fullBar.height()}));
        _bar->readjustSize();
    }
}

}  // namespace brannoc
