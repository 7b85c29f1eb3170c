#pragma once

/// A layout group seen through a window that a finger or the wheel moves.

#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ScrollAxis.h"

namespace brannoc {

class ScrollBar;

/// Raised by a scroller on every change of its position, and when a drag, throw or glide has come to rest.
inline constexpr EventType<> SCROLL{"scroll"};
inline constexpr EventType<> SCROLL_COMPLETE{"scrollComplete"};
/// Raised by a scroller when the player starts and stops dragging it.
inline constexpr EventType<> BEGIN_INTERACTION{"beginInteraction"};
inline constexpr EventType<> END_INTERACTION{"endInteraction"};

/// `Auto` scrolls when the content does not fit; `On` can always be pulled.
enum class ScrollPolicy { Auto, On, Off };
/// `Float` shows a bar over the content while it moves; `Fixed` gives it a place of its own.
enum class ScrollBarMode { Float, Fixed, None };

/// Its children are those of its content. A drag cancels the presses inside it. Leaving the stage ends any drag or
/// movement without an event, and it works as new when it returns.
class ScrollContainer : public Control {
public:
    explicit ScrollContainer(std::optional<Layout> layout = {});

    const Layout& layout() const { return *_layout; }
    void setLayout(Layout layout) { assign(_layout, std::move(layout)); }
    template <class Kind>
    Kind& editLayout() {
        return std::get<Kind>(edit(_layout));
    }
    /// The parent of the children, and the space of their positions.
    LayoutGroup& content() const { return *_content; }

    void setScrollPolicies(ScrollPolicy horizontal, ScrollPolicy vertical);
    void setHorizontalScrollPolicy(ScrollPolicy policy) { setScrollPolicies(policy, _vertical.policy); }
    void setVerticalScrollPolicy(ScrollPolicy policy) { setScrollPolicies(_horizontal.policy, policy); }
    void setScrollBarMode(ScrollBarMode mode) { assign(_barMode, mode); }
    void setClipContent(bool clip) { assign(_clipContent, clip); }
    void setSnapScrollPositionsToPixels(bool snap) { update(_snapToPixels, snap); }
    /// Every movement ends on a whole view.
    void setSnapToPages(bool snap) { update(_snapToPages, snap); }
    void setMinimumDragDistance(double inches) { _minimumDragInches = inches; }
    /// A disabled scroller cannot be dragged; its children still take touches.
    void setEnabled(bool enabled) override;

    double horizontalScrollPosition() const { return _horizontal.motion.position(); }
    double verticalScrollPosition() const { return _vertical.motion.position(); }
    /// These validate first, and keep the position within the range.
    void setHorizontalScrollPosition(double position) { scrollToPosition(position, {}, 0); }
    void setVerticalScrollPosition(double position) { scrollToPosition({}, position, 0); }
    double maxHorizontalScrollPosition();
    double maxVerticalScrollPosition();
    /// An axis without a value goes on as it was.
    void scrollToPosition(std::optional<double> x, std::optional<double> y, double seconds = GLIDE_SECONDS);
    /// The page that is shown, or being moved to.
    int horizontalPageIndex() const { return _horizontal.motion.page(); }
    void scrollToPageIndex(int page, double seconds = GLIDE_SECONDS);
    /// Ends any movement, and lets go of the finger.
    void stopScrolling();

    bool isDragging() const { return _horizontal.motion.isDragging() || _vertical.motion.isDragging(); }
    bool isScrolling() const { return _horizontal.motion.isMoving() || _vertical.motion.isMoving(); }
    Point velocity() const { return {_horizontal.motion.velocity(), _vertical.motion.velocity()}; }
    /// The window onto the content, in the scroller's own units.
    Rect viewPort();

    DisplayObject* hitTest(Point point) override;

protected:
    void commit() override;
    Extent measure(SizeHint hint) override;
    void arrange() override;
    Sprite& childHost() override { return *_content; }
    std::type_index styleClass() const override { return typeid(ScrollContainer); }
    /// What lies between the edges and the view port.
    virtual Insets viewPortInsets(SizeHint) { return padding(); }

private:
    class Content;

    struct Lane {
        Axis axis;
        ScrollPolicy policy = ScrollPolicy::Auto;
        ScrollAxis motion = {};
        Ref<ScrollBar> bar = {};

        bool canScroll() const {
            return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && motion.max() > 0);
        }
        double of(Point point) const { return axis == Axis::Horizontal ? point.x : point.y; }
    };

    static constexpr double GLIDE_SECONDS = 0.5;

    std::array<Lane*, 2> lanes() { return {&_horizontal, &_vertical}; }
    ScrollBar& barOf(Lane& lane);
    void makeRoomForFixedBars();
    void arrangeBars();
    void showPosition();

    // In ScrollContainerInput.cpp.
    void listenToInput();
    void onTouch(const Touch& touch);
    void beginTouch(const Touch& touch);
    void followTouch(const Touch& touch);
    void endTouch();
    void claimTouch();
    void onWheel(const Wheel& wheel, Event& event);
    void halt();
    void startFrames();
    void onFrame(double seconds);

    Ref<LayoutGroup> _content;
    Styled<Layout> _layout;
    Lane _horizontal{Axis::Horizontal};
    Lane _vertical{Axis::Vertical};
    Styled<ScrollBarMode> _barMode{ScrollBarMode::Float};
    Styled<bool> _clipContent{true};
    bool _snapToPixels = false;
    bool _snapToPages = false;
    double _minimumDragInches = 0.04;
    Rect _viewPort;
    Point _announcedPosition;

    Subscription _frames;
    std::optional<int> _touchId;
    bool _ownsTouch = false;
    /// A movement is under way, or was caught by the finger, and has yet to raise SCROLL_COMPLETE.
    bool _owesCompletion = false;
    double _barAlpha = 0;
};

using SafeScrollContainer = ScrollContainer;

}  // namespace brannoc
