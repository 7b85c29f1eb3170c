#pragma once

/// How many of the three training battles a new player has behind them.

#include "platform/display/Sprite.h"

namespace brannoc {

class TrainingProgress final : public Sprite {
public:
    static constexpr int BATTLES = 3;

    /// By the stored tutorial steps.
    static int currentStage();

    TrainingProgress(int stage, double width);
};

}  // namespace brannoc
