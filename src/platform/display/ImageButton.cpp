/*
 * Shows one of four state textures on a body image and turns touches into a bubbled TRIGGERED.
 * onTouch follows a single finger from press to release, and endPress is the shared way out of a
 * press, also used on disabling and on leaving the stage. State changes go through setState, whose
 * refresh picks the texture; paint adds the shrinking and fading.
 */
#include "platform/display/ImageButton.h"

#include <cmath>

#include "platform/display/Painter.h"

namespace brannoc {
namespace {

/// A finger may slip this far off the button and still trigger it.
constexpr double RELEASE_MARGIN = 50;

// The body lies inside the button's own scale, so a wanted width of 200 at scale 2 or -2 becomes
// 100. A zero scale returns the length as it is instead of dividing by it.
double unscaled(double length, double scale) {
    return scale != 0 ? length / std::abs(scale) : length;
}

}  // namespace

ImageButton::ImageButton(Texture up, std::optional<Rect> scale9Grid)
    : _textures{up}, _overlay(make<Sprite>()), _body(make<Image>(up, scale9Grid)) {
    addBackChrome(_body);
    addBackChrome(_overlay);
    setTouchGroup(true);
    setUsesHandCursor(true);
    listen(*this, TOUCH, &ImageButton::onTouch);
}

void ImageButton::setTexture(Texture texture, State state) {
    _textures[static_cast<int>(state)] = std::move(texture);
    refresh();
}

void ImageButton::readjustSize() {
    // The up texture must be in place before measuring, whatever state is showing; refresh then
    // puts that state's texture back.
    _body->setTexture(texture());
    _body->readjustSize();
    _body->setScale(1);
    refresh();
}

void ImageButton::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    setUsesHandCursor(enabled);
    // Reads the new _enabled, so this also picks between Up and Disabled, and a finger still down
    // can no longer trigger.
    endPress();
}

void ImageButton::setWidth(double width) {
    _body->setWidth(unscaled(width, scaleX()));
}

void ImageButton::setHeight(double height) {
    _body->setHeight(unscaled(height, scaleY()));
}

void ImageButton::onTouch(const Touch& touch) {
    if (!_enabled)
        return;
    if (!_touchId) {
        if (touch.began()) {
            _touchId = touch.id;
            // Taken once at the press, so a button that moves under the finger keeps the area it
            // was pressed in.
            _releaseArea = stageBounds().inflated(RELEASE_MARGIN, RELEASE_MARGIN);
        }
        setState(touch.began() ? State::Down : touch.phase == TouchPhase::Hover ? State::Over : State::Up);
        return;
    }
    // While one finger holds the button, others neither change its state nor trigger it.
    if (touch.id != *_touchId)
        return;
    const bool isWithin = _releaseArea.contains(touch.position);
    if (touch.moved())
        setState(isWithin ? State::Down : State::Up);
    if (!touch.ended())
        return;
    // Ends the press before listeners run, so they find the button at rest and free for a new
    // touch.
    endPress();
    if (touch.released() && isWithin && canBeTouched())
        bubble(TRIGGERED);
}

void ImageButton::onRemovedFromStage() {
    endPress();
}

void ImageButton::endPress() {
    _touchId.reset();
    setState(_enabled ? State::Up : State::Disabled);
}

void ImageButton::setState(State state) {
    _state = state;
    refresh();
}

void ImageButton::refresh() {
    _body->setTexture(texture(_state) ? texture(_state) : texture());
}

void ImageButton::paint(Painter& painter) {
    // The press is only painted, so the bounds and the touch area stay as they are at rest.
    const Painter::State atRest = painter.state();
    if (_state == State::Down) {
        // Keeps the centre in place: at scale 0.9 a centre of (100, 50) gives an offset of (10,
        // 5), and 0.9 * 100 + 10 is 100 again.
        const Point center = _body->bounds().center() * (1 - _scaleWhenDown);
        painter.state().matrix = Matrix{_scaleWhenDown, 0, 0, _scaleWhenDown, center.x, center.y}.then(atRest.matrix);
    } else if (_state == State::Disabled && !texture(State::Disabled)) {
        painter.state().alpha *= _alphaWhenDisabled;
    }
    for (const auto& node : nodes()) {
        painter.draw(*node);
        if (node == _overlay.get())
            painter.state() = atRest;
    }
}

}  // namespace brannoc
