/*
 * Turns a drag along the track into a direction of -1, 0 or 1. One touch at a time holds the grip;
 * its end, disabling and leaving the stage all go through `cancelMovement`, which forgets the
 * touch, centres the grip and sets the state to 0. The setters for enabled, frozen and aiming
 * travel choose the pictures and the reason that a tap on a disabled grip gives.
 */
#include "client/battle/view/console/MoveHandle.h"

#include <algorithm>

#include "client/battle/view/console/HudArt.h"
#include "client/stage/Assets.h"
#include "platform/controls/Callout.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

constexpr double DEAD_ZONE = 10;
constexpr double HELD_SCALE = 1.18;
constexpr double SWELL_SECONDS = 0.1;
constexpr double SPENT_TRAVEL_ALPHA = 0.45;

}  // namespace

MoveHandle::MoveHandle() : _track(addChild(make<Image>())), _grip(addChild(make<Image>())) {
    showCentered(*_track, coreTexture("move_handle_bg"));
    showCentered(*_grip, coreTexture("move_handle_circle"));
    _track->setTouchable(false);
    _grip->setUsesHandCursor(true);
    // Measured while the grip still stands at the origin at scale 1; `hitTest` relies on that.
    _gripArea = _grip->bounds();
    listen(*_grip, TOUCH, &MoveHandle::onTouch);
}

double MoveHandle::layoutWidth() const {
    return _track->width();
}

void MoveHandle::setEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    if (!enabled)
        cancelMovement();
    updateTextures();
}

void MoveHandle::setFrozen(bool frozen) {
    if (std::exchange(_frozen, frozen) != frozen)
        updateTextures();
}

void MoveHandle::setAimingTravel(const AimingTravel& travel) {
    // The whole travel is stored, but only a change of `active` redraws; `exhausted` and
    // `inactive` are read when a tap asks for the reason.
    if (std::exchange(_travel, travel).active != travel.active)
        updateTextures();
}

void MoveHandle::cancelMovement() {
    if (!_touchId)
        return;
    _touchId.reset();
    dragTo(0);
    swellGrip(1);
}

DisplayObject* MoveHandle::hitTest(Point point) {
    if (DisplayObject* hit = Sprite::hitTest(point))
        return hit;
    // Brings the point into the grip's resting scale: at 1.18, a point 59 from its centre is
    // tested as 50.
    return _gripArea.contains((point - _grip->position()) * (1 / _grip->scale())) ? _grip.get() : nullptr;
}

void MoveHandle::onTouch(const Touch& touch) {
    // An `_enabled` without a value does not equal false, so a tap before the first `setEnabled`
    // does nothing.
    if (touch.began() && _enabled == false) {
        _tip = explainBriefly(reasonForStanding(), *_grip);
    } else if (touch.began() && isEnabled() && !_touchId) {
        _touchId = touch.id;
        // Keeps the grip from jumping to the finger: caught 8 right of its centre, it goes to 30
        // when the finger is at 38.
        _grabOffset = touch.locationIn(*this).x - _grip->x();
        swellGrip(HELD_SCALE);
    } else if (_touchId == touch.id && touch.moved()) {
        dragTo(touch.locationIn(*this).x - _grabOffset);
    } else if (_touchId == touch.id && touch.ended()) {
        cancelMovement();
    }
}

void MoveHandle::dragTo(double x) {
    const double reach = layoutWidth() / 2;
    _grip->setX(std::clamp(x, -reach, reach));
    // Judged from the unclamped x, with 10 itself still neutral: on a track 200 wide, x = 130 puts
    // the grip at 100 with state 1, while x = 10 gives state 0.
    _state = x > DEAD_ZONE ? 1 : x < -DEAD_ZONE ? -1 : 0;
}

void MoveHandle::swellGrip(double scale) {
    removeTweens(*_grip);
    tween(*_grip, SWELL_SECONDS).scaleTo(scale).ease(Ease::Out);
}

const char* MoveHandle::reasonForStanding() const {
    if (_frozen)
        return "not_moving_frozen_state";
    if (_travel.inactive)
        return "not_moving_driver_inactive_turn";
    return _travel.active && _travel.exhausted ? "not_moving_aiming_travel_used" : "not_moving_state";
}

void MoveHandle::updateTextures() {
    // Whatever it said about standing still no longer holds.
    _tip.disposeAndReset();
    const char* grip = isEnabled() ? "move_handle_circle" : "move_handle_circle_dis";
    if (_frozen)
        grip = "move_handle_freezed_circle";
    else if (_travel.active)
        grip = "move_handle_fired_circle";
    showCentered(*_grip, coreTexture(grip));
    showCentered(*_track, coreTexture(isEnabled() && !_frozen ? "move_handle_bg" : "move_handle_bg_dis"));
    _grip->setAlpha(_travel.active && !_frozen && !isEnabled() ? SPENT_TRAVEL_ALPHA : 1);
}

}  // namespace brannoc
