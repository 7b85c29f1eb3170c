/*
 * Shows a content sprite through a clipped window and moves it by touch or wheel. Drags, pinches
 * and wheel steps all end in place(), which puts one content point under one window point and then
 * clamps zoom and edges. onTouch tracks at most two fingers and takes a new grip when one joins or
 * leaves; onMove measures against that grip rather than the last move, so errors do not add up.
 */
#include "client/ui/menu/screen/map/PanZoomView.h"

#include <algorithm>

namespace brannoc {
namespace {

constexpr double MIN_ZOOM = 0.85;
constexpr double MAX_ZOOM = 1.65;
constexpr double PINCH_MIN_DISTANCE = 12;
constexpr double DRAG_THRESHOLD = 10;

// Short content is centred. Longer content may not leave a gap at an edge: with length 1000 in a
// window of 400, the position stays between -600 and 0.
double clampAxis(double position, double length, double window) {
    return length <= window ? (window - length) / 2 : std::clamp(position, window - length, 0.0);
}

}  // namespace

PanZoomView::PanZoomView(double width, double height) : _window(0, 0, width, height) {
    _content = addChild(make<Sprite>());
    setClipRect(_window);
    listen(*this, TOUCH, &PanZoomView::onTouch);
    listen(*this, WHEEL, [this](const Wheel& wheel) {
        const Point at = globalToLocal(wheel.position);
        place(contentAt(at), at, zoom() * wheel.zoomFactor());
    });
}

void PanZoomView::present(Point size, std::optional<double> zoom) {
    _size = size;
    place(size * 0.5, _window.center(), zoom.value_or((minZoom() + MAX_ZOOM) / 2));
}

double PanZoomView::minZoom() const {
    return std::clamp(std::max(_window.width / _size.x, _window.height / _size.y), MIN_ZOOM, 1.0);
}

void PanZoomView::place(Point anchor, Point at, double wanted) {
    // Until present() has given a size, minZoom() would divide by zero.
    if (_size.x <= 0)
        return;
    const double scale = std::clamp(wanted, minZoom(), MAX_ZOOM);
    const Point position = at - anchor * scale;
    _content->setScale(scale);
    _content->setPosition(clampAxis(position.x, _size.x * scale, _window.width),
                          clampAxis(position.y, _size.y * scale, _window.height));
}

Point PanZoomView::focus() const {
    return (_fingers.front().at + _fingers.back().at) * 0.5;
}

double PanZoomView::spread() const {
    // With one finger, front and back are the same and the distance is 0; the floor makes both
    // spreads 12, so a drag keeps its zoom.
    return std::max(PINCH_MIN_DISTANCE, _fingers.front().at.distanceTo(_fingers.back().at));
}

void PanZoomView::grip() {
    _gripStart = focus();
    _gripAnchor = contentAt(_gripStart);
    _gripSpread = spread();
    _gripZoom = zoom();
}

void PanZoomView::onTouch(const Touch& touch) {
    const Point at = touch.locationIn(*this);
    const auto finger = std::ranges::find(_fingers, touch.id, &Finger::id);
    if (finger == _fingers.end()) {
        if (touch.began() && _fingers.size() < 2) {
            // A second finger rules out a tap for the rest of the gesture, even after it lifts.
            _mayTap = _fingers.empty();
            _fingers.push_back({touch.id, at});
            grip();
            onPress(_mayTap ? std::optional(at) : std::nullopt);
        }
    } else if (touch.moved()) {
        finger->at = at;
        onMove();
    } else if (touch.ended()) {
        _fingers.erase(finger);
        onPress(std::nullopt);
        if (!_fingers.empty())
            grip();
        else if (_mayTap && touch.released())
            onTap(_gripStart);
    }
}

void PanZoomView::onMove() {
    if (_mayTap) {
        const Point moved = focus() - _gripStart;
        if (std::abs(moved.x) < DRAG_THRESHOLD && std::abs(moved.y) < DRAG_THRESHOLD)
            return;
        _mayTap = false;
        onPress(std::nullopt);
    }
    place(_gripAnchor, focus(), _gripZoom * spread() / _gripSpread);
}

}  // namespace brannoc
