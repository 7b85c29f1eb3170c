#pragma once

/// Turns what fingers and the mouse do into touch events on the display tree.

#include <vector>

#include "platform/display/DisplayObject.h"

namespace brannoc {

class TouchRouter {
public:
    static constexpr int MOUSE_ID = 0;

    explicit TouchRouter(DisplayObject& root) : _root(root) {}

    // For the window and for tests. Positions are in stage units; events are raised at once.
    void press(int id, Point position);
    void move(int id, Point position);
    void release(int id, Point position);
    void cancel(int id);
    void cancelAll();
    void hover(Point position);
    void endHover();
    void wheel(Point position, Point delta);

    /// The fingers that are down, oldest first.
    std::vector<Touch> active() const;
    std::optional<Touch> find(int id) const;
    /// Cancels a touch for the descendants of `claimant` that it began on, and sends its further events from `claimant`
    /// up.
    void claim(int id, DisplayObject& claimant);
    bool wantsHandCursor() const;

private:
    /// An object and its ancestors, innermost first, as they stood at some moment.
    using Path = std::vector<Weak<DisplayObject>>;

    struct Finger {
        Touch touch;
        Path path;
    };
    struct LastTap {
        Point position;
        double time = 0;
        int count = 0;
    };

    Finger* fingerOf(int id);
    Path pathAt(Point position) const;
    /// Moves a finger on and tells its target; gives the touch as it was sent.
    std::optional<Touch> advance(int id, TouchPhase phase, Point position, bool cancelled = false);
    /// Takes the innermost objects off a finger's path, and tells them that the touch is over.
    void cancelInnermost(Finger& finger, std::size_t count);
    void leaveHovered(const DisplayObject* entered);

    DisplayObject& _root;
    std::vector<Finger> _fingers;
    Path _hovered;
    Point _mousePosition;
    LastTap _lastTap;
};

}  // namespace brannoc
