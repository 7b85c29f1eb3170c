#pragma once

/// The bar with which the viewer of a replay steps from frame to frame. It only reports the presses.

#include "platform/display/Sprite.h"

namespace brannoc {

class Button;
class TextBox;

class BattleReplayControls final : public Sprite {
public:
    static constexpr EventType<> PREVIOUS{"replayPrevious"};
    static constexpr EventType<> NEXT{"replayNext"};
    static constexpr Point SIZE{370, 60};

    void refresh(int index, int count, int turn, bool seeking);

private:
    void initialize() override;
    Ref<Button> addStepButton(const char* name, const char* icon, const EventType<>& event);

    Ref<Button> _previous;
    Ref<Button> _next;
    Ref<TextBox> _label;
};

}  // namespace brannoc
