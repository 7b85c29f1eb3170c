/*
 * Moves one scroll position through four states: resting, dragging, coasting and gliding. Each new
 * movement passes through stop(), which clears the speed and its samples, and advance() carries
 * the current one forward by the time passed. A finished drag or coast ends in settle(), which
 * glides to a page or back into the range. dragBy() only moves the content; the speed for a throw
 * is sampled in advance(), which therefore has to run during the drag.
 */
#include "platform/controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Ease.h"

namespace brannoc {
namespace {

/// The share of a drag beyond an end that the content follows.
constexpr double ELASTICITY = 0.33;
/// Decay rates of the speed, a second: within the range, and beyond an end.
constexpr double FRICTION = 2.4;
// Stops an overshoot quickly: content that passes an end at 2800 units a second runs on for about
// 100.
constexpr double EDGE_FRICTION = 28;
constexpr double REST_SPEED = 20;
constexpr double MAX_THROW_SPEED = 6000;
constexpr double PAGE_FLICK_SPEED = 300;

}  // namespace

double ScrollAxis::destination() const {
    return _motion == Motion::Gliding ? _glide.to : _position;
}

void ScrollAxis::setMax(double max) {
    // Kept at 0 or more, as std::clamp() needs ordered bounds. Movements under way are left alone
    // and find their way into the new range when they end.
    _max = std::max(0.0, max);
    if (_motion == Motion::Resting)
        _position = clamped(_position);
}

int ScrollAxis::page() const {
    // With pages of 300, a destination of 460 is page 2.
    return _pageSize > 0 ? static_cast<int>(std::lround(clamped(destination()) / _pageSize)) : 0;
}

void ScrollAxis::jumpTo(double position) {
    if (!isDragging())
        stop();
    // Moving _sampled along keeps the jump out of the finger's speed.
    _position = _dragged = _sampled = position;
}

void ScrollAxis::glideTo(double position, double seconds) {
    stop();
    if (seconds > 0 && clamped(position) != _position) {
        _motion = Motion::Gliding;
        _glide = {.from = _position, .to = clamped(position), .seconds = seconds};
    } else {
        _position = clamped(position);
    }
}

void ScrollAxis::stop() {
    _motion = Motion::Resting;
    _velocity = 0;
    _speeds = {};
}

void ScrollAxis::settle(double seconds) {
    // Without pages, glideTo() clamps the position, so content within the range stays put and
    // content beyond an end returns.
    if (!isMoving())
        glideTo(_pageSize > 0 ? page() * _pageSize : _position, seconds);
}

void ScrollAxis::beginDrag() {
    stop();
    _motion = Motion::Dragging;
    // Reverses the elasticity, so that catching content beyond an end does not make it jump. With
    // a maximum of 1000 and a position of 1033, _dragged starts at 1100, which dragBy() maps to
    // 1033 again.
    _dragged = _sampled = clamped(_position) + (_position - clamped(_position)) / ELASTICITY;
}

void ScrollAxis::dragBy(double distance) {
    _dragged += distance;
    _position = clamped(_dragged) + (_dragged - clamped(_dragged)) * ELASTICITY;
}

void ScrollAxis::endDrag() {
    if (!isDragging())
        return;
    // Taken before stop() clears it.
    const double speed = std::clamp(_velocity, -MAX_THROW_SPEED, MAX_THROW_SPEED);
    stop();
    if (_pageSize > 0 && std::abs(speed) >= PAGE_FLICK_SPEED) {
        const double pages = _position / _pageSize;
        // A flick goes to the next page edge on its way: from 340 with pages of 300, forwards to
        // 600 and backwards to 300.
        glideTo((speed > 0 ? std::ceil(pages) : std::floor(pages)) * _pageSize, SETTLE_SECONDS);
    } else if (_pageSize == 0 && std::abs(speed) > REST_SPEED && _position == clamped(_position)) {
        _motion = Motion::Coasting;
        _velocity = speed;
    } else {
        settle();
    }
}

void ScrollAxis::advance(double seconds) {
    // sampleDrag() divides by the time.
    if (seconds <= 0)
        return;
    switch (_motion) {
        case Motion::Resting: break;
        case Motion::Dragging: sampleDrag(seconds); break;
        case Motion::Coasting: coast(seconds); break;
        case Motion::Gliding: glide(seconds); break;
    }
}

double ScrollAxis::clamped(double position) const {
    return std::clamp(position, 0.0, _max);
}

void ScrollAxis::sampleDrag(double seconds) {
    // Averages up to four frames, the newest weighing most. Speeds of 400 and then 50 for the
    // frame before give (400 * 4 + 50 * 3) / 7 = 250. The first slot has just been filled, so the
    // weights never add up to 0.
    std::shift_right(_speeds.begin(), _speeds.end(), 1);
    _speeds.front() = (_dragged - _sampled) / seconds;
    _sampled = _dragged;

    double sum = 0;
    double weights = 0;
    auto weight = static_cast<double>(_speeds.size());
    for (const std::optional<double>& speed : _speeds) {
        if (!speed)
            break;
        sum += *speed * weight;
        weights += weight--;
    }
    _velocity = sum / weights;
}

void ScrollAxis::coast(double seconds) {
    const double friction = _position == clamped(_position) ? FRICTION : EDGE_FRICTION;
    const double kept = std::exp(-friction * seconds);
    // The exact distance for a speed that decays exponentially, so at the same friction two short
    // steps go as far as one long one.
    _position += _velocity * (1 - kept) / friction;
    _velocity *= kept;
    if (std::abs(_velocity) < REST_SPEED) {
        // settle() ignores an axis that still moves.
        stop();
        settle();
    }
}

void ScrollAxis::glide(double seconds) {
    _glide.elapsed += seconds;
    if (_glide.elapsed < _glide.seconds) {
        _position = std::lerp(_glide.from, _glide.to, eased(Ease::Out, _glide.elapsed / _glide.seconds));
        return;
    }
    stop();
    // Clamped again, as the range may have shrunk during the glide.
    _position = clamped(_glide.to);
}

}  // namespace brannoc
