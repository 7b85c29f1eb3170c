/*
 * Follows one touch at a time on the surface and tells a tap from a hold. A press raises
 * PRESS_BEGAN, then PRESS_HELD if it lasts for HOLD_DURATION while holding is on, and at the
 * release PRESS_ENDED, which says whether it was a tap. Moving too far, a completed hold,
 * endHolding and a cancelled touch all go through cancel, which clears the ring and makes that
 * answer false.
 */
#include "client/ui/menu/reward/TapOrHold.h"

#include "client/stage/Canvas.h"
#include "platform/core/Loop.h"
#include "platform/core/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/display/Touch.h"

#include <algorithm>
#include <cmath>

namespace brannoc {
namespace {

constexpr int RING_DOTS = 24;
constexpr double RING_RADIUS = 20;
constexpr double DOT_RADIUS = 2.5;
constexpr double UNLIT_DOT_ALPHA = 0.25;
constexpr double RING_MARGIN = 28;

void drawRing(Shape& ring, double progress) {
    ring.clear();
    for (int dot = 0; dot < RING_DOTS; ++dot) {
        // The dots start at the top and run clockwise; at a progress of 0.5 the first 12 of 24 are
        // lit.
        const double angle = 2 * PI * dot / RING_DOTS;
        ring.fillCircle(Point(std::sin(angle), -std::cos(angle)) * RING_RADIUS, DOT_RADIUS, COLOR_WHITE,
                        dot < progress * RING_DOTS ? 1 : UNLIT_DOT_ALPHA);
    }
}

}  // namespace

void TapOrHold::initialize() {
    setTouchable(false);
    _ring = addChild(make<Shape>());
    listen(_surface, TOUCH, &TapOrHold::onTouch);
}

void TapOrHold::endHolding() {
    _holds = false;
    cancel();
}

void TapOrHold::onTouch(const Touch& touch) {
    if (touch.began() && !isPressed())
        return begin(touch);
    if (_touchId != touch.id || !(touch.moved() || touch.ended()))
        return;
    if (touch.cancelled || touch.distance() > HOLD_MOVE_TOLERANCE)
        cancel();
    if (touch.ended()) {
        const bool tapped = !_cancelled;
        cancel();
        // Let go before the event, so that a listener finds the press already over.
        _touchId.reset();
        dispatch(PRESS_ENDED, tapped);
    }
}

void TapOrHold::begin(const Touch& touch) {
    _touchId = touch.id;
    _cancelled = false;
    _heldSeconds = 0;
    if (_holds) {
        // Clear of the finger: above it, unless there is no room.
        const Point at = touch.locationIn(*this);
        const double y = at.y + (at.y - HOLD_PROGRESS_OFFSET < RING_MARGIN ? 1 : -1) * HOLD_PROGRESS_OFFSET;
        _ring->setPosition(std::clamp(at.x, RING_MARGIN, DESIGN_WIDTH - RING_MARGIN),
                           std::clamp(y, RING_MARGIN, DESIGN_HEIGHT - RING_MARGIN));
        drawRing(*_ring, 0);
        listen(*this, ENTER_FRAME, &TapOrHold::onFrame);
    }
    dispatch(PRESS_BEGAN);
}

void TapOrHold::onFrame(double seconds) {
    _heldSeconds += seconds;
    drawRing(*_ring, _heldSeconds / HOLD_DURATION);
    if (_heldSeconds >= HOLD_DURATION) {
        // Cancelling first stops the frames, so PRESS_HELD comes once per press, and the release
        // that follows is no tap.
        cancel();
        dispatch(PRESS_HELD);
    }
}

void TapOrHold::cancel() {
    _cancelled = true;
    _ring->clear();
    unlisten(*this, ENTER_FRAME);
}

}  // namespace brannoc
