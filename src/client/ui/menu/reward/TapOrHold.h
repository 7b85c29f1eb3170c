#pragma once

/// Tells a tap on a surface from a long press, and draws the ring that fills meanwhile. It follows one finger at a
/// time.

#include "platform/display/Sprite.h"

namespace brannoc {

class Shape;
struct Touch;

class TapOrHold final : public Sprite {
public:
    static constexpr EventType<> PRESS_BEGAN{"pressBegan"};
    /// With whether it was a tap: not moved, not cancelled, and not held to the end.
    static constexpr EventType<bool> PRESS_ENDED{"pressEnded"};
    static constexpr EventType<> PRESS_HELD{"pressHeld"};

    static constexpr double HOLD_DURATION = 0.5;
    static constexpr double HOLD_MOVE_TOLERANCE = 24;
    static constexpr double HOLD_PROGRESS_OFFSET = 80;

    explicit TapOrHold(DisplayObject& surface) : _surface(surface) {}

    bool isPressed() const { return _touchId.has_value(); }
    /// From now on any press is a tap. The one under way does nothing more.
    void endHolding();

private:
    void initialize() override;
    void onTouch(const Touch& touch);
    void begin(const Touch& touch);
    void onFrame(double seconds);
    void cancel();

    DisplayObject& _surface;
    Ref<Shape> _ring;
    std::optional<int> _touchId;
    double _heldSeconds = 0;
    bool _cancelled = false;
    bool _holds = true;
};

}  // namespace brannoc
