#pragma once

/// A window onto something larger, which one finger drags, and two fingers or the wheel zoom.

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace brannoc {

class PanZoomView : public Sprite {
public:
    double zoom() const { return _content->scale(); }
    Rect localBounds() const override { return _window; }
    DisplayObject* hitTest(Point point) override { return _window.contains(point) ? this : nullptr; }

protected:
    PanZoomView(double width, double height);

    Sprite& content() const { return *_content; }
    /// Centres content of this size; without a zoom, halfway between its limits.
    void present(Point size, std::optional<double> zoom);
    /// The first finger has come down at this point; nothing once it drags, pinches or lifts.
    virtual void onPress(std::optional<Point> point) = 0;
    virtual void onTap(Point point) = 0;

private:
    struct Finger {
        int id = 0;
        Point at;
    };

    void onTouch(const Touch& touch);
    void onMove();
    /// Whenever the number of fingers changes, the gesture starts afresh from where they are.
    void grip();
    Point focus() const;
    double spread() const;
    double minZoom() const;
    /// Puts a point of the content under a point of the window, as far as the edges allow.
    void place(Point anchor, Point at, double zoom);
    Point contentAt(Point point) const { return (point - _content->position()) * (1 / zoom()); }

    Rect _window;
    Ref<Sprite> _content;
    Point _size;
    std::vector<Finger> _fingers;
    Point _gripStart;
    Point _gripAnchor;
    double _gripSpread = 0;
    double _gripZoom = 1;
    bool _mayTap = false;
};

}  // namespace brannoc
