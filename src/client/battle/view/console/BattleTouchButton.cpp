/*
 * Follows a press that belongs to a single finger from its start until that finger is lifted or
 * the press is cancelled. Meanwhile other touches are ignored. Disabling the button, or taking it
 * off the stage, cancels the press as well.
 */
#include "client/battle/view/console/BattleTouchButton.h"

#include "platform/display/Touch.h"

namespace brannoc {

BattleTouchButton::BattleTouchButton(Texture up, std::optional<Rect> scale9Grid)
    : ImageButton(std::move(up), scale9Grid) {
    setScaleWhenDown(1);
}

void BattleTouchButton::setEnabled(bool enabled) {
    if (!enabled)
        cancelTouch();
    ImageButton::setEnabled(enabled);
}

void BattleTouchButton::onTouch(const Touch& touch) {
    if (_press) {
        if (touch.id == _press->touchId)
            follow(touch);
        return;
    }
    if (!takesTouches())
        return;
    if (!touch.began()) {
        setState(touch.phase == TouchPhase::Hover ? State::Over : State::Up);
        return;
    }
    _press = Press{.touchId = touch.id, .area = stageBounds()};
    setState(State::Down);
    dispatch(PRESS_BEGAN);
}

void BattleTouchButton::follow(const Touch& touch) {
    const bool isWithin = _press->area.contains(touch.position);
    if (!takesTouches() || touch.cancelled) {
        cancelTouch();
    } else if (touch.ended()) {
        const bool triggers = isWithin && !_press->aborted;
        release(triggers);
        if (triggers)
            bubble(TRIGGERED);
    } else if (touch.moved() && !isWithin && !_press->aborted) {
        // The press stays on record, so the finger remains claimed and sliding back cannot
        // trigger. The flag also keeps release() from sending PRESS_ENDED again.
        _press->aborted = true;
        setState(State::Up);
        dispatch(PRESS_ENDED, false);
    }
}

void BattleTouchButton::release(bool triggers) {
    const bool wasActive = _press && !_press->aborted;
    // Cleared before the event goes out, so a listener that disables the button cannot end the
    // same press twice.
    _press.reset();
    setState(isEnabled() ? State::Up : State::Disabled);
    if (wasActive)
        dispatch(PRESS_ENDED, triggers);
}

}  // namespace brannoc
