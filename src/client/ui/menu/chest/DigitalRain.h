#pragma once

/// Columns of falling code, for a lock that is being picked.

#include "platform/display/Sprite.h"

namespace brannoc {

class DigitalRain final : public Sprite {
public:
    DigitalRain(double width, double height);
};

}  // namespace brannoc
