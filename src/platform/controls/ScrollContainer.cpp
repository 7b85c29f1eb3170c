/*
 * Lays out a content group and moves it behind a clipped view port. Each axis has a lane that
 * joins its policy, its ScrollAxis and a bar that exists only while needed. arrange() fixes the
 * view port, sizes the content to it, and takes ranges, page sizes and bars from how far the
 * content overflows. showPosition() then carries the axes' positions to the content and the bars,
 * so a moved axis is not seen until it runs.
 */
#include "platform/controls/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/ScrollBar.h"

namespace brannoc {
namespace {

/// Less overflow than this comes from rounding, and is not worth scrolling for.
constexpr double LEAST_OVERFLOW = 0.5;

// Content of 400.3 in a view of 400 does not scroll; content of 410 scrolls by 10.
double overflowOf(double content, double view) {
    return content - view > LEAST_OVERFLOW ? content - view : 0;
}

}  // namespace

/// Always as large as the view port, so the scroller has to be told when what it holds needs another size.
class ScrollContainer::Content final : public LayoutGroup {
public:
    explicit Content(ScrollContainer& scroller) : _scroller(scroller) {}

private:
    void arrange() override {
        const Extent before = contentSize();
        LayoutGroup::arrange();
        // Only a real change is passed on. The scroller validates the content within its own
        // arrange(), so reporting every pass would ask for a new layout each time.
        if (contentSize() != before)
            _scroller.invalidateLayout();
    }
    std::type_index styleClass() const override { return typeid(Content); }

    ScrollContainer& _scroller;
};

ScrollContainer::ScrollContainer(std::optional<Layout> layout) : _content(addBackChrome(make<Content>(*this))) {
    if (layout)
        setLayout(*layout);
    listenToInput();
}

void ScrollContainer::setScrollPolicies(ScrollPolicy horizontal, ScrollPolicy vertical) {
    update(_horizontal.policy, horizontal);
    update(_vertical.policy, vertical);
    for (const Lane* lane : lanes()) {
        // Switching off the axis being dragged ends the whole gesture, on both axes.
        if (lane->policy == ScrollPolicy::Off && lane->motion.isDragging())
            stopScrolling();
    }
}

void ScrollContainer::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled && _touchId)
        stopScrolling();
}

double ScrollContainer::maxHorizontalScrollPosition() {
    // The range is worked out in arrange(), so it is stale until pending changes are validated.
    validate();
    return _horizontal.motion.max();
}

double ScrollContainer::maxVerticalScrollPosition() {
    validate();
    return _vertical.motion.max();
}

Rect ScrollContainer::viewPort() {
    validate();
    return _viewPort;
}

void ScrollContainer::scrollToPosition(std::optional<double> x, std::optional<double> y, double seconds) {
    validate();
    // Validation can raise SCROLL, and a listener may have disposed the scroller.
    if (isDisposed())
        return;
    // A glide takes over from the finger. A jump leaves the drag running, and jumpTo() shifts its
    // starting point instead.
    if (seconds > 0 && _touchId)
        stopScrolling();
    for (Lane* lane : lanes()) {
        const std::optional<double> target = lane->axis == Axis::Horizontal ? x : y;
        if (!target || std::isnan(*target))
            continue;
        if (seconds > 0) {
            lane->motion.glideTo(*target, seconds);
        } else {
            // Clamped here because jumpTo() takes any position, while glideTo() clamps its own
            // target.
            lane->motion.jumpTo(std::clamp(*target, 0.0, lane->motion.max()));
        }
    }
    if (seconds > 0) {
        // Noted even if the target is already reached and glideTo() started nothing.
        _owesCompletion = true;
        startFrames();
    }
    showPosition();
}

void ScrollContainer::scrollToPageIndex(int page, double seconds) {
    // Page 2 of a view 300 wide is at 600. viewPort() validates, so the width is current.
    scrollToPosition(page * viewPort().width, {}, seconds);
}

DisplayObject* ScrollContainer::hitTest(Point point) {
    if (DisplayObject* hit = Control::hitTest(point))
        return hit;
    return hitTouchArea(point);
}

void ScrollContainer::commit() {
    _content->setLayout(*_layout);
    // Whoever invalidates a scroller has changed something in it.
    _content->invalidate();
}

Extent ScrollContainer::measure(SizeHint hint) {
    const Insets insets = viewPortInsets(hint);
    // The content is measured within the insets, which are then added back around it.
    return insets.around(_content->preferredSize(insets.inside(hint)));
}

void ScrollContainer::arrange() {
    _viewPort = viewPortInsets({actualWidth(), actualHeight()}).inside(actualSize());
    if (*_barMode == ScrollBarMode::Fixed)
        makeRoomForFixedBars();
    // The content has to be sized and validated before contentSize() is read below, or the ranges
    // would describe the previous layout.
    _content->imposeSize({_viewPort.width, _viewPort.height});
    _content->validate();

    _horizontal.motion.setMax(overflowOf(_content->contentSize().width, _viewPort.width));
    _vertical.motion.setMax(overflowOf(_content->contentSize().height, _viewPort.height));
    // A page size of 0 turns paging off for the axis.
    for (Lane* lane : lanes())
        lane->motion.setPageSize(_snapToPages ? lane->of({_viewPort.width, _viewPort.height}) : 0);
    arrangeBars();
    showPosition();
}

// Makes the bar on first use; arrangeBars() disposes it again when there is nothing to scroll.
ScrollBar& ScrollContainer::barOf(Lane& lane) {
    if (!lane.bar)
        lane.bar = addFrontChrome(make<ScrollBar>(lane.axis));
    return *lane.bar;
}

void ScrollContainer::makeRoomForFixedBars() {
    const Extent content = _content->measureContent({_viewPort.width, _viewPort.height});
    const bool wide = _horizontal.policy != ScrollPolicy::Off && overflowOf(content.width, _viewPort.width) > 0;
    const bool high = _vertical.policy != ScrollPolicy::Off && overflowOf(content.height, _viewPort.height) > 0;
    // The horizontal bar takes height and the vertical one width. The minimum keeps the view port
    // from going negative: 8 high with a bar of 10, it ends at 0.
    if (wide)
        _viewPort.height -= std::min(_viewPort.height, barOf(_horizontal).preferredSize().height);
    if (high)
        _viewPort.width -= std::min(_viewPort.width, barOf(_vertical).preferredSize().width);
}

void ScrollContainer::arrangeBars() {
    // A fixed bar lies just past the view port, any other inside its edge. With the bottom at 200
    // and a bar 10 high, that is y 200 or y 190.
    const double overlap = *_barMode == ScrollBarMode::Fixed ? 0 : 1;
    for (Lane* lane : lanes()) {
        // The last test matters for `On`, which can be pulled without any overflow but then gets
        // no bar.
        if (*_barMode == ScrollBarMode::None || !lane->canScroll() || lane->motion.max() == 0) {
            lane->bar.disposeAndReset();
            continue;
        }
        ScrollBar& bar = barOf(*lane);
        if (lane->axis == Axis::Horizontal) {
            bar.imposeSize({.width = _viewPort.width});
            bar.setPosition(_viewPort.x, _viewPort.bottom() - overlap * bar.height());
        } else {
            bar.imposeSize({.height = _viewPort.height});
            bar.setPosition(_viewPort.right() - overlap * bar.width(), _viewPort.y);
        }
    }
}

void ScrollContainer::showPosition() {
    const Point position(horizontalScrollPosition(), verticalScrollPosition());
    // Only what is shown is rounded. The axis keeps its fractions, so slow movement still adds up.
    const Point shown = _snapToPixels ? Point(std::round(position.x), std::round(position.y)) : position;
    _content->setPosition(_viewPort.topLeft() - shown);
    // The clip is in the content's own space and moves against it: scrolled by 40, the content
    // shifts 40 to the left and the clip starts at x 40, which keeps it over the view port.
    _content->setClipRect(*_clipContent ? std::optional(Rect(shown.x, shown.y, _viewPort.width, _viewPort.height))
                                        : std::nullopt);
    for (const Lane* lane : lanes()) {
        if (!lane->bar)
            continue;
        // Gets the unrounded position, even beyond an end, which the bar needs to squeeze its
        // thumb.
        lane->bar->setRange(lane->motion.position(), lane->motion.max(), lane->of({_viewPort.width, _viewPort.height}));
        lane->bar->setAlpha(*_barMode == ScrollBarMode::Fixed ? 1 : _barAlpha);
    }
    // The new position is stored before the event goes out, so a listener that scrolls again is
    // compared with it. A layout that leaves the position alone raises nothing.
    if (std::exchange(_announcedPosition, position) != position)
        dispatch(SCROLL);
}

}  // namespace brannoc
