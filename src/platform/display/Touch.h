#pragma once

/// What a finger or the mouse does, as display objects hear of it.

#include "platform/core/Object.h"
#include "platform/display/Geometry.h"

namespace brannoc {

class DisplayObject;

enum class TouchPhase {
    /// The mouse moves over the object with its button up...
    Hover,
    /// ...and then leaves it.
    HoverEnded,
    Began,
    Moved,
    Ended,
};

/// One finger at one moment. Positions are in stage units.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point position;
    Point previousPosition;
    Point startPosition;
    /// Seconds since the application started.
    double time = 0;
    /// 2 for the second touch of a double tap.
    int tapCount = 0;
    /// Ended without being let go: taken by a scroller, or lost with the window.
    bool cancelled = false;
    /// A scroller has taken it for its drag.
    bool claimed = false;
    /// What it began on.
    Weak<DisplayObject> target;

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
    /// Ended by lifting the finger.
    bool released() const { return ended() && !cancelled; }

    Point locationIn(const DisplayObject& space) const;
    /// Since its previous event.
    Point movementIn(const DisplayObject& space) const;
    /// Whether it began on that object or one of its descendants.
    bool isOn(const DisplayObject& object) const;
    /// How far it is from where it began.
    double distance() const { return position.distanceTo(startPosition); }
};

struct Wheel {
    Point position;
    /// In notches; positive is towards the end of a list: down, or right.
    Point delta;

    /// What stands in for a pinch on a desktop: above 1 zooms in.
    double zoomFactor() const;
};

/// Bubbles from the object that a touch began on, wherever the finger goes, up to the stage. If that object leaves the
/// stage the touch is cancelled for it, and goes on from its nearest remaining ancestor.
inline constexpr EventType<Touch> TOUCH{"touch"};
/// Bubbles, after the touch has ended, from the innermost object that it both began and was released on.
inline constexpr EventType<Touch> TAPPED{"tapped"};
/// Bubbles from the object under the mouse. Whoever uses it stops its propagation.
inline constexpr EventType<Wheel> WHEEL{"wheel"};
/// Bubbles from a button that was pressed and released.
inline constexpr EventType<> TRIGGERED{"triggered"};

}  // namespace brannoc
