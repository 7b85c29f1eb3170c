#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace brannoc {

class Image;

/// The circle around the player's cannon, with a bar that turns with the aim and grows with its power. At full power
/// the bar's end lights up, so that a drag further out is seen to add nothing.
class AimUI final : public Sprite {
public:
    void setAimAngle(double angle);
    /// From 0 to 1, at which the bar reaches the circle.
    void setAimPower(double power);

protected:
    void initialize() override;

private:
    Texture _fullBar;
    Texture _cappedBar;
    Ref<Image> _bar;
    bool _isFull = false;
};

}  // namespace brannoc
