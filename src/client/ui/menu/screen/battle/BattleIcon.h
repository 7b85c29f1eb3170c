#pragma once

/// The crossed barrels on every button that starts a battle.

#include "platform/display/FrameClip.h"

namespace brannoc {

class BattleIcon final : public FrameClip {
public:
    explicit BattleIcon(double fps);

    /// They part and strike together again.
    void clash();
};

}  // namespace brannoc
