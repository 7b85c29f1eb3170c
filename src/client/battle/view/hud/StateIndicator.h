#pragma once

/// The dial at the top of a battle: the name of the state, how much of its time has gone, and the battle's time limit.

#include <optional>

#include "battle/model/BattleState.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class FrameClip;
class TextBox;

/// Its origin is the middle of the dial.
class StateIndicator final : public Sprite {
public:
    /// The end of the battle has no name, and keeps the last one.
    void showState(battle::BattleState state);
    /// From 0 to 1.
    void setProgress(double progress);
    void showHardLimit(std::optional<int> seconds);

private:
    void initialize() override;
    Ref<TextBox> addLabel(Color color, double y);

    Ref<FrameClip> _dial;
    Ref<TextBox> _state;
    Ref<TextBox> _hardLimit;
    std::optional<int> _hardLimitSeconds;
};

}  // namespace brannoc
