/*
 * Turns touches, wheel turns and frames into movement of a container's horizontal and vertical
 * lanes. A touch is taken up by its id, becomes a drag once it has gone far enough along a lane,
 * and at its end leaves the lanes to settle. A frame listener carries the movement on, fades the
 * bars and reports completion, then cancels itself when nothing is left to show. The touch id and
 * the ownership flag describe the same touch, so whatever ends it has to clear both.
 */
#include <algorithm>
#include <cmath>

#include "platform/controls/ScrollContainer.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

/// A touch that stops content moving faster than this is not meant for what it lands on.
constexpr double CATCH_SPEED = 150;
/// A drag counts for an axis unless it goes this many times as far across it.
constexpr double DRAG_SLANT = 2;
constexpr double WHEEL_STEP = 90;
constexpr double WHEEL_SECONDS = 0.2;
constexpr double BAR_FADE_SECONDS = 0.3;

}  // namespace

void ScrollContainer::listenToInput() {
    wiring().listen(*this, TOUCH, [this](const Touch& touch) { onTouch(touch); });
    wiring().listen(*this, WHEEL, [this](const Wheel& wheel, Event& event) { onWheel(wheel, event); });
    wiring().listen(*this, REMOVED_FROM_STAGE, [this] {
        // Unlike stopScrolling, this ends a drag without dispatching END_INTERACTION, and an owed
        // SCROLL_COMPLETE is dropped with it.
        halt();
        for (Lane* lane : lanes())
            lane->motion.settle(0);
        _frames.cancel();
        _barAlpha = 0;
        // The position is noted as announced directly, without going through showPosition.
        _announcedPosition = {horizontalScrollPosition(), verticalScrollPosition()};
        invalidateLayout();
    });
}

void ScrollContainer::onTouch(const Touch& touch) {
    // A child may have kept the end of the last touch to itself.
    if (touch.began() && _touchId && (_touchId == touch.id || !stage().touches().find(*_touchId)))
        endTouch();
    if (touch.began() && !_touchId)
        return beginTouch(touch);
    // A second finger ends up here while the first one is still followed, and is ignored.
    if (_touchId != touch.id)
        return;
    if (touch.moved())
        followTouch(touch);
    if (touch.ended())
        endTouch();
}

void ScrollContainer::beginTouch(const Touch& touch) {
    if (!isEnabled() || !isOnStage() || (!_horizontal.canScroll() && !_vertical.canScroll()))
        return;
    _touchId = touch.id;
    // The speed has to be read before the lanes are stopped. Content moving at 200 claims the
    // touch at once; at 100 the touch stays unclaimed until it becomes a drag.
    const bool wasFast = velocity().length() > CATCH_SPEED;
    for (Lane* lane : lanes())
        lane->motion.stop();
    if (wasFast)
        claimTouch();
}

void ScrollContainer::followTouch(const Touch& touch) {
    // The event is a copy from before an inner scroller had its turn.
    const std::optional<Touch> now = stage().touches().find(touch.id);
    // A claim that is not this container's own means that something else has the touch, so
    // following it ends here, as it does when the stage no longer knows it.
    if (!now || (now->claimed && !_ownsTouch))
        return endTouch();

    const bool wasDragging = isDragging();
    const Point moved = touch.position - touch.startPosition;
    const double threshold = _minimumDragInches * stage().unitsPerInch();
    for (Lane* lane : lanes()) {
        const double along = std::abs(lane->of(moved));
        // Swapping the coordinates makes the lane return the distance on the other axis. A move of
        // {30, 50} drags both lanes, as 30 * 2 is more than 50; {20, 50} drags only the vertical
        // one.
        const double across = std::abs(lane->of({moved.y, moved.x}));
        if (lane->canScroll() && !lane->motion.isDragging() && along >= threshold && along * DRAG_SLANT > across) {
            lane->motion.beginDrag();
        }
        // This is no else branch: the event that starts a drag also moves the lane. The sign is
        // turned because the content follows the finger, so the scroll position goes the other
        // way.
        if (lane->motion.isDragging())
            lane->motion.dragBy(-lane->of(touch.movementIn(*this)));
    }
    if (isDragging() && !wasDragging) {
        // From here a SCROLL_COMPLETE is owed, even if the lanes stand still by the time the
        // finger lifts.
        _owesCompletion = true;
        startFrames();
        claimTouch();
        // Asked again after the claim, and once more after the dispatch, because a listener may
        // have called stopScrolling.
        if (isDragging())
            dispatch(BEGIN_INTERACTION);
    }
    if (isDragging())
        showPosition();
}

void ScrollContainer::claimTouch() {
    // The exchange lets a touch be claimed once, whether by beginTouch or by the start of a drag.
    // The id must be set by then.
    if (!std::exchange(_ownsTouch, true))
        stage().claimTouch(*_touchId, *this);
}

void ScrollContainer::endTouch() {
    // Read before endDrag, and used last, so that listeners of END_INTERACTION find the touch
    // already let go.
    const bool wasDragging = isDragging();
    _touchId.reset();
    _ownsTouch = false;
    for (Lane* lane : lanes()) {
        lane->motion.endDrag();
        lane->motion.settle();
    }
    // Frames are needed even when nothing moves, since only onFrame dispatches the owed
    // completion.
    if (_owesCompletion || isScrolling())
        startFrames();
    if (wasDragging)
        dispatch(END_INTERACTION);
}

void ScrollContainer::onWheel(const Wheel& wheel, Event& event) {
    if (!isEnabled() || _touchId)
        return;
    // A plain wheel also moves what only scrolls sideways.
    const bool sideways = !_vertical.canScroll() || std::abs(wheel.delta.x) > std::abs(wheel.delta.y);
    const Lane& lane = sideways ? _horizontal : _vertical;
    // Returning before stopPropagation leaves the wheel to whatever else listens for it.
    if (!lane.canScroll() || lane.motion.max() == 0)
        return;

    // A sideways push shows what lies on that side of the screen, also on a scroller drawn as its mirror image.
    const bool mirrored = transformTo(nullptr).a < 0;
    // With a delta of {0, 1} on a container that only scrolls sideways, the horizontal lane moves
    // by 90.
    const double notches =
        std::abs(wheel.delta.x) > std::abs(wheel.delta.y) ? (mirrored ? -1 : 1) * wheel.delta.x : wheel.delta.y;
    if (notches == 0)
        return;
    // With snapping, a turn counts as one page whatever its strength: -3 notches on a view port
    // 400 wide give -400.
    const double step =
        _snapToPages ? std::copysign(lane.of({_viewPort.width, _viewPort.height}), notches) : notches * WHEEL_STEP;
    // Counted from the lane's destination, so that turns made while it is still moving add up.
    const std::optional<double> target = lane.motion.destination() + step;
    event.stopPropagation();
    dispatch(BEGIN_INTERACTION);
    scrollToPosition(sideways ? target : std::nullopt, sideways ? std::nullopt : target, WHEEL_SECONDS);
    // Follows as soon as the scroll has been asked for and does not wait for WHEEL_SECONDS to
    // pass.
    dispatch(END_INTERACTION);
}

// Dispatches nothing and leaves the settling to its callers.
void ScrollContainer::halt() {
    _touchId.reset();
    _ownsTouch = false;
    _owesCompletion = false;
    for (Lane* lane : lanes())
        lane->motion.stop();
}

void ScrollContainer::stopScrolling() {
    // Has to be read before halt, which stops the lanes.
    const bool wasDragging = isDragging();
    halt();
    for (Lane* lane : lanes())
        lane->motion.settle(0);
    showPosition();
    if (wasDragging)
        dispatch(END_INTERACTION);
}

void ScrollContainer::startFrames() {
    if (_frames.active() || isDisposed())
        return;
    _frames = wiring().listen(loop(), ENTER_FRAME,
                              [this](double seconds) { loop().runProtected([&] { onFrame(seconds); }); });
}

void ScrollContainer::onFrame(double seconds) {
    for (Lane* lane : lanes())
        lane->motion.advance(seconds);
    // A frame of 0.03 seconds takes 0.1 off the bars. The lower bound makes the fade end on
    // exactly 0, which the test below relies on.
    _barAlpha = isScrolling() ? 1 : std::max(0.0, _barAlpha - seconds / BAR_FADE_SECONDS);
    showPosition();
    if (isScrolling() || _touchId)
        return;
    if (_barAlpha == 0)
        _frames.cancel();
    // Completion goes out on the first frame at rest, while the bars may still be fading. The flag
    // is cleared first, so a listener that starts a new drag can owe another one.
    if (std::exchange(_owesCompletion, false))
        dispatch(SCROLL_COMPLETE);
}

}  // namespace brannoc
