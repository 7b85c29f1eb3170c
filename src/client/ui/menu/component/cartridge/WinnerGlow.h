#pragma once

/// Two wheels of light that turn against each other behind a winner's tank.

#include "platform/display/Sprite.h"

namespace brannoc {

class WinnerGlow final : public Sprite {
public:
    explicit WinnerGlow(Color color);
};

}  // namespace brannoc
