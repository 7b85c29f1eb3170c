#pragma once

/// The overlay that celebrates the player's new level.

#include "platform/display/Sprite.h"

namespace brannoc {

class XPIndicator;

/// Once it has played, every tap raises COMPLETE. It never removes itself.
class LevelUpScreen final : public Sprite {
private:
    void initialize() override;
    void fillFormerLevel(int xp);
    void showLevelOf(int xp);

    Ref<XPIndicator> _indicator;
};

}  // namespace brannoc
