#pragma once

/// The dial at the top of a battle: the name of the state, how much of its time has gone and how many seconds are left,
/// and the battle's time limit.

#include <optional>

#include "platform/display/Sprite.h"
#include "protocol/TurnState.h"

namespace brannoc {

class FrameClip;
class Image;
class TextBox;

/// Its origin is the middle of the dial.
class StateIndicator final : public Sprite {
public:
    /// The end of the battle has no name, and keeps the last one.
    void showState(battle::BattleState state);
    /// From 0 to 1.
    void setProgress(double progress);
    /// The whole seconds that the player has left in this state; none hides them. The last few are urgent where the
    /// state's end fires what the player has picked.
    void showSecondsLeft(std::optional<int> seconds, bool endsInShot = false);
    void showHardLimit(std::optional<int> seconds);
    /// The stage's y under the lowest of what it shows, the time limit's rule while that shows; none while it is
    /// hidden or off the stage.
    std::optional<double> shownBottom() const;

    static constexpr int URGENT_SECONDS = 5;

private:
    void initialize() override;
    Ref<TextBox> addLabel(Color color, double y, double size);

    Ref<FrameClip> _dial;
    Ref<TextBox> _state;
    Ref<Image> _secondsBox;
    Ref<TextBox> _secondsLeft;
    std::optional<int> _shownSeconds;
    bool _isUrgent = false;
    Ref<TextBox> _hardLimit;
    Ref<TextBox> _hardLimitTime;
    Ref<TextBox> _hardLimitRule;
    std::optional<int> _hardLimitSeconds;
};

}  // namespace brannoc
