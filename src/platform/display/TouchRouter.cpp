/*
 * Follows each pressed finger along the path of objects it began on, and bubbles its events from
 * the innermost one left on that path. Moves, releases and cancellations go through one step that
 * first drops objects no longer on the stage, then updates the touch and sends it. A claim
 * shortens the path in the same way. Listeners run in the middle of this and may call back into
 * the router, so state is settled before they are told and fingers are looked up again afterwards.
 */
#include "platform/display/TouchRouter.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace brannoc {
namespace {

constexpr double MULTI_TAP_SECONDS = 0.3;
constexpr double MULTI_TAP_DISTANCE = 25;

double now() {
    return Runtime::current().clock().uptimeMs() / 1000;
}

Touch touchAt(int id, TouchPhase phase, Point position, DisplayObject* target) {
    return {.id = id,
            .phase = phase,
            .position = position,
            .previousPosition = position,
            .startPosition = position,
            .time = now(),
            .target = target};
}

bool isOnStage(const Weak<DisplayObject>& object) {
    return object && object->isOnStage();
}

template <class Payload>
void bubbleFrom(DisplayObject* object, const EventType<Payload>& type, const Payload& payload) {
    if (object)
        loop().runProtected([&] { object->bubble(type, payload); });
}

// Callers go through a path object by object, so this does not bubble: ancestors further up may
// still be holding the touch.
void tell(DisplayObject* object, const Touch& touch) {
    if (object)
        loop().runProtected([&] { object->dispatch(TOUCH, touch); });
}

}  // namespace

TouchRouter::Finger* TouchRouter::fingerOf(int id) {
    const auto found =
        std::find_if(_fingers.begin(), _fingers.end(), [id](const Finger& each) { return each.touch.id == id; });
    return found == _fingers.end() ? nullptr : &*found;
}

// Empty when nothing is hit. The references are weak, as listeners may destroy objects while a
// finger is down.
TouchRouter::Path TouchRouter::pathAt(Point position) const {
    Path path;
    for (DisplayObject* object = _root.pick(position); object; object = object->parent())
        path.emplace_back(object);
    return path;
}

void TouchRouter::press(int id, Point position) {
    // Ends a finger still held under this id, before the path is picked, since its listeners may
    // change the tree.
    cancel(id);
    Path path = pathAt(position);
    if (path.empty())
        return;
    Touch touch = touchAt(id, TouchPhase::Began, position, path.front());
    // Compared with the previous press that hit something, not with the first of the series:
    // presses at 0, 0.25 and 0.5 seconds on one spot count 1, 2 and 3. Before the first press the
    // stored count is 0, so the result is 1 either way.
    const bool repeats =
        touch.time - _lastTap.time <= MULTI_TAP_SECONDS && position.distanceTo(_lastTap.position) <= MULTI_TAP_DISTANCE;
    touch.tapCount = repeats ? _lastTap.count + 1 : 1;
    _lastTap = {position, touch.time, touch.tapCount};
    // Stored before the event goes out, so that a listener can already claim or cancel it.
    _fingers.push_back({touch, std::move(path)});
    bubbleFrom(touch.target, TOUCH, touch);
}

void TouchRouter::move(int id, Point position) {
    // An unknown finger, or one that has not moved, raises nothing.
    if (const Finger* finger = fingerOf(id); finger && finger->touch.position != position)
        advance(id, TouchPhase::Moved, position);
}

void TouchRouter::release(int id, Point position) {
    // Picked before the end is announced, as listeners may move or remove what lies under the
    // finger.
    const Path under = pathAt(position);
    const auto touch = advance(id, TouchPhase::Ended, position);
    if (!touch || touch->claimed)
        return;
    // Finds the innermost object under the release that also contains the target. Pressing a
    // button's label and releasing on its icon taps the button. The stage is checked again because
    // the listeners have run since.
    const auto tapped = std::find_if(under.begin(), under.end(),
                                     [&](const auto& each) { return isOnStage(each) && touch->isOn(*each); });
    if (tapped != under.end())
        bubbleFrom(*tapped, TAPPED, *touch);
}

void TouchRouter::cancel(int id) {
    if (const Finger* finger = fingerOf(id))
        advance(id, TouchPhase::Ended, finger->touch.position, true);
}

void TouchRouter::cancelAll() {
    // Walks a copy, because each cancellation takes a finger out of the list.
    for (const Touch& touch : active())
        cancel(touch.id);
    endHover();
}

std::optional<Touch> TouchRouter::advance(int id, TouchPhase phase, Point position, bool cancelled) {
    if (Finger* finger = fingerOf(id)) {
        // The index of the first object still on the stage is the number of inner ones to drop,
        // which is 0 when the innermost is still there.
        cancelInnermost(*finger,
                        std::find_if(finger->path.begin(), finger->path.end(), isOnStage) - finger->path.begin());
    }
    Finger* finger = fingerOf(id);  // again, as any listener may have ended it
    if (!finger)
        return std::nullopt;

    finger->touch.previousPosition = std::exchange(finger->touch.position, position);
    finger->touch.phase = phase;
    finger->touch.cancelled = cancelled;
    finger->touch.time = now();
    // Copied, along with the receiver, because erasing the finger or running a listener can
    // invalidate the pointer.
    const Touch touch = finger->touch;
    DisplayObject* const receiver = finger->path.empty() ? nullptr : finger->path.front().get();
    // Removed before the event is sent, so listeners already find the finger gone. With an empty
    // path nothing is sent, but the caller still gets the touch.
    if (touch.ended())
        _fingers.erase(_fingers.begin() + (finger - _fingers.data()));
    bubbleFrom(receiver, TOUCH, touch);
    return touch;
}

void TouchRouter::cancelInnermost(Finger& finger, std::size_t count) {
    const auto end = finger.path.begin() + static_cast<std::ptrdiff_t>(count);
    // The losers are taken off the path before any of them hears of it. Their listeners may change
    // the list of fingers, so the reference is not used after that.
    const Path losers(finger.path.begin(), end);
    finger.path.erase(finger.path.begin(), end);
    Touch touch = finger.touch;
    touch.phase = TouchPhase::Ended;
    touch.cancelled = true;
    for (const auto& loser : losers)
        tell(loser, touch);
}

void TouchRouter::claim(int id, DisplayObject& claimant) {
    Finger* finger = fingerOf(id);
    if (!finger)
        return;
    // A claimant outside the path changes nothing. With the path label, button, list, stage, a
    // claim by the list cuts off the first two and leaves the list as the new receiver.
    const auto found = std::find(finger->path.begin(), finger->path.end(), &claimant);
    if (found == finger->path.end())
        return;
    finger->touch.claimed = true;
    cancelInnermost(*finger, found - finger->path.begin());
}

void TouchRouter::hover(Point position) {
    Path path = pathAt(position);
    DisplayObject* const target = path.empty() ? nullptr : path.front().get();
    Touch touch = touchAt(MOUSE_ID, TouchPhase::Hover, position, target);
    touch.previousPosition = std::exchange(_mousePosition, position);
    // The old objects hear that the mouse has left before the new target hears of the hover.
    leaveHovered(target);
    _hovered = std::move(path);
    bubbleFrom(target, TOUCH, touch);
}

void TouchRouter::endHover() {
    leaveHovered(nullptr);
}

void TouchRouter::leaveHovered(const DisplayObject* entered) {
    for (const auto& object : std::exchange(_hovered, {})) {
        // An ancestor of the new target is still under the mouse: going from one button to its
        // neighbour in a panel ends the hover for the button, not for the panel.
        if (object && !object->contains(entered))
            tell(object, touchAt(MOUSE_ID, TouchPhase::HoverEnded, _mousePosition, object));
    }
}

void TouchRouter::wheel(Point position, Point delta) {
    bubbleFrom(_root.pick(position), WHEEL, Wheel{position, delta});
}

std::vector<Touch> TouchRouter::active() const {
    std::vector<Touch> touches;
    for (const Finger& finger : _fingers)
        touches.push_back(finger.touch);
    return touches;
}

std::optional<Touch> TouchRouter::find(int id) const {
    for (const Finger& finger : _fingers) {
        if (finger.touch.id == id)
            return finger.touch;
    }
    return std::nullopt;
}

bool TouchRouter::wantsHandCursor() const {
    // Ancestors count too, so a picture inside a button shows the button's cursor.
    return std::any_of(_hovered.begin(), _hovered.end(),
                       [](const auto& each) { return each && each->usesHandCursor() && each->canBeTouched(); });
}

}  // namespace brannoc
