#pragma once

/// The glyph of a tier's or a reward's status, in a square. The one for syncing spins.

#include "client/ui/menu/reward/BattlePassView.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class BattlePassStatusIcon final : public Sprite {
public:
    /// The badges that ask for attention keep their own size.
    explicit BattlePassStatusIcon(RewardStatus kind, double size = 24);

    Rect localBounds() const override { return {0, 0, _size, _size}; }

private:
    double _size;
};

}  // namespace brannoc
