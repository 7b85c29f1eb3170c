/*
 * Moves the thumb by tap, drag or code and keeps track, thumb and labels in line with the
 * selection. The selection changes at once, while the thumb ratio follows by a tween or the finger
 * and only drives the layout. Whatever takes over the thumb cancels the running slide first, or
 * the two would go on writing the same ratio.
 */
#include "platform/controls/ToggleSwitch.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double SLIDE_SECONDS = 0.15;
constexpr double DRAG_THRESHOLD = 10;

}  // namespace

ToggleSwitch::ToggleSwitch()
    : _track(addBackChrome(make<ToggleButton>())),
      _onLabel(addBackChrome(make<Caption>())),
      _offLabel(addBackChrome(make<Caption>())),
      _thumb(addBackChrome(make<ToggleButton>())) {
    setTouchedWhole(true);
    for (Caption* label : {_onLabel.get(), _offLabel.get()}) {
        label->setVerticalAlign(VAlign::Center);
        label->setOverflow(TextOverflow::ScaleDown);
    }
    setUsesHandCursor(true);
    wiring().listen(*this, TOUCH, [this](const Touch& touch) { onTouch(touch); });
}

void ToggleSwitch::setSelected(bool selected) {
    _slide.cancel();
    setThumbRatio(selected ? 1 : 0);
    if (update(_selected, selected))
        dispatch(CHANGE);
}

// Also used to send the thumb back when the selection stays the same; CHANGE is then not raised.
void ToggleSwitch::slideTo(bool selected) {
    _slide.cancel();
    _slide = tween(*this, SLIDE_SECONDS)
                 .value(_thumbRatio, selected ? 1 : 0, [this](double ratio) { setThumbRatio(ratio); })
                 .ease(Ease::Out);
    if (update(_selected, selected))
        dispatch(CHANGE);
}

void ToggleSwitch::setThumbRatio(double ratio) {
    _thumbRatio = std::clamp(ratio, 0.0, 1.0);
    invalidateLayout();
}

void ToggleSwitch::commit() {
    _track->setStyleName(*_trackStyle);
    _thumb->setStyleName(*_thumbStyle);
    for (ToggleButton* part : {_track.get(), _thumb.get()}) {
        part->setSelected(_selected);
        part->setEnabled(isEnabled());
        part->setDown(_touchId.has_value());
    }
    const auto centered = [](TextFormat format) {
        format.align = HAlign::Center;
        return format;
    };
    _onLabel->setTextFormat(centered(onFormat(state())));
    _offLabel->setTextFormat(centered(offFormat(state())));
}

Extent ToggleSwitch::measure(SizeHint) {
    const Extent track = _track->preferredSize();
    const Extent thumb = _thumb->preferredSize();
    // Twice the thumb's width leaves it room to travel by at least its own width.
    return {std::max(track.width, 2 * thumb.width), std::max(track.height, thumb.height)};
}

void ToggleSwitch::arrange() {
    _track->imposeSize({actualWidth(), actualHeight()});
    // The thumb is sized first because travel() depends on its width. In a switch 100 wide, a
    // thumb that prefers 60 gets 50 and travels 50.
    _thumb->imposeSize({std::min(_thumb->preferredSize().width, actualWidth() / 2), actualHeight()});
    _thumb->setX(travel() * _thumbRatio);

    for (Caption* label : {_onLabel.get(), _offLabel.get()})
        label->imposeSize({travel(), actualHeight()});
    // Each label fills the part of the track that the thumb leaves free in its state: on at the
    // left, off at the right.
    _offLabel->setX(_thumb->width());
    _onLabel->setAlpha(_thumbRatio);
    _offLabel->setAlpha(1 - _thumbRatio);
}

void ToggleSwitch::onTouch(const Touch& touch) {
    if (touch.began() && isEnabled() && !_touchId)
        update(_touchId, touch.id);
    if (_touchId != touch.id)
        return;

    const Point here = touch.locationIn(*this);
    const Point moved = here - globalToLocal(touch.startPosition);
    // A drag must be mainly horizontal: a move of 12 across and 4 down starts one, 12 across and
    // 15 down does not.
    if (touch.moved() && !_dragging && std::abs(moved.x) > std::max(DRAG_THRESHOLD, std::abs(moved.y))) {
        _dragging = true;
        _slide.cancel();
        stage().claimTouch(touch.id, *this);
    }
    // Measured from the end that belongs to the selection: from off, 30 along a travel of 40 gives
    // 0.75, which selects on release.
    if (touch.moved() && _dragging && travel() > 0)
        setThumbRatio((_selected ? 1 : 0) + moved.x / travel());
    if (!touch.ended())
        return;

    update(_touchId, std::nullopt);
    const bool dragged = std::exchange(_dragging, false);
    // A touch that was broken off, or a switch disabled meanwhile, changes nothing and the thumb
    // slides back.
    if (!touch.released() || !isEnabled()) {
        slideTo(_selected);
    } else if (dragged) {
        slideTo(_thumbRatio > 0.5);
    } else if (touchArea().contains(here)) {
        trigger();
    }
}

}  // namespace brannoc
