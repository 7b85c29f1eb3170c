/*
 * Turns a scroll position, its range and the visible length into the place and size of a thumb.
 * setRange() stores the three numbers, commit() shows the skin, and arrange() does the sums.
 */
#include "platform/controls/ScrollBar.h"

#include <algorithm>

namespace brannoc {

ScrollBar::ScrollBar(Axis direction) : _direction(direction) {
    setTouchable(false);
}

void ScrollBar::setRange(double position, double max, double visible) {
    update(_position, position);
    update(_max, max);
    update(_visible, visible);
}

void ScrollBar::commit() {
    if (_thumb.show(*_thumbSkin))
        addBackChrome(_thumb.get());
}

void ScrollBar::arrange() {
    const bool horizontal = _direction == Axis::Horizontal;
    const Rect area = innerArea();
    const double track = horizontal ? area.width : area.height;
    const double shortest = horizontal ? _thumb.naturalSize().width : _thumb.naturalSize().height;

    // The thumb is squeezed against the end that the content is pulled beyond.
    const double within = std::clamp(_position, 0.0, _max);
    // At position -50 with a maximum of 300 and 100 visible, the share falls from 100 / 400 to 50
    // / 400. The floor of 1 avoids dividing by zero.
    const double share = (_visible - std::abs(_position - within)) / std::max(1.0, _visible + _max);
    const double length = std::min(track, std::max(shortest, track * share));
    // The thumb travels only the track it does not cover: 100 long on a track of 400, it starts at
    // 150 when halfway.
    const double start = _max > 0 ? (track - length) * within / _max : 0;
    _thumb.stretch(horizontal ? Rect(area.x + start, area.y, length, area.height)
                              : Rect(area.x, area.y + start, area.width, length));
}

}  // namespace brannoc
