#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace brannoc {

class Image;

/// The circle around the player's cannon, with a bar that turns with the aim and grows with its power.
class AimUI final : public Sprite {
public:
    void setAimAngle(double angle);
    /// From 0 to 1, at which the bar reaches the circle.
    void setAimPower(double power);

protected:
    void initialize() override;

private:
    Texture _fullBar;
    Ref<Image> _bar;
};

}  // namespace brannoc
