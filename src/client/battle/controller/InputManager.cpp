/*
 * Turns one finger's drag on the touch space into an aim, reports the console's move direction,
 * and slides the console in and out. A drag enters at onTouch, gets its anchor in beginAimTouch,
 * sends aims measured from that anchor, and closes in endAimTouch, which cancelling, disabling and
 * resizing also use. The fire lock holds back enabling, and the console shows only while both the
 * request and the tutorial allow it.
 */
#include "client/battle/controller/InputManager.h"

#include <cmath>

#include "client/battle/view/BulletTracer.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/battle/view/console/WeaponHand.h"
#include "client/manager/DrillAimFadeManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

namespace brannoc {
namespace {

constexpr double HIDDEN_CONSOLE_Y = 300;
constexpr double CONSOLE_SLIDE_SECONDS = 0.5;

}  // namespace

InputManager::InputManager(DisplayObject& touchSpace, CommandConsole& console, BulletTracer* tracer)
    : _touchSpace(&touchSpace), _console(&console), _tracer(tracer) {
    listen(touchSpace, TOUCH, &InputManager::onTouch);
    listen(console, CHANGE_WEAPON, [this](const std::string& weaponID) { dispatch(SELECT_WEAPON, weaponID); });
    listen(console, SEND_EMOTE, [this](const std::string& emoteID) { dispatch(SEND_EMOTE, emoteID); });
    // A console that leaves the stage takes its touches with it: the aim and any drive end cleanly.
    listen(console, REMOVED_FROM_STAGE, [this] { cancelTouches(); });
    // Turning the fade off mid-drag gives the console back at once, not a frame later.
    listen(DrillAimFadeManager::instance(), CHANGE, [this] { refreshDrillAimFade(); });
}

void InputManager::update() {
    refreshDrillAimFade();
    _console->update();
    reportDirection(currentMoveDirection());
}

int InputManager::currentMoveDirection() const {
    return _console->moveDirection();
}

void InputManager::reportDirection(int direction) {
    // The new direction is stored before it is sent, and a repeated one is not sent: 0, 1, 1, 0
    // from the console gives two events, 1 and 0.
    if (std::exchange(_lastMoveDirection, direction) != direction)
        dispatch(MOVE_TANK, direction);
}

void InputManager::resizeViewport() {
    endAimTouch(true);
    _console->resizeViewport();
}

void InputManager::cancelTouches() {
    endAimTouch(true);
    _console->cancelTouches();
    reportDirection(0);
}

void InputManager::setMoveEnabled(bool enabled) {
    if (enabled && _lockedTarget)
        return;
    _console->setMoveEnabled(enabled);
    // The stop goes out now, without waiting for the next update.
    if (!enabled)
        reportDirection(0);
}

void InputManager::setAimEnabled(bool enabled) {
    if (!enabled) {
        stopCatchingTouch();
    } else if (!_lockedTarget) {
        startCatchingTouch();
    }
}

void InputManager::setShootEnabled(bool enabled) {
    // Unlike moving and aiming, shooting can't even be switched off while the lock is on.
    if (!_lockedTarget)
        _console->setShootEnabled(enabled);
}

void InputManager::disableAll() {
    setMoveEnabled(false);
    setAimEnabled(false);
    setShootEnabled(false);
}

void InputManager::restoreFireLock() {
    disableAll();
    // Set last, because setShootEnabled ignores the call from disableAll once the lock is on.
    _lockedTarget = true;
}

void InputManager::stopCatchingTouch() {
    _catchesTouches = false;
    endAimTouch();
}

void InputManager::onTouch(const Touch& touch) {
    if (touch.began() && _catchesTouches && !isAimTouchActive())
        return beginAimTouch(touch);
    // Also drops a second finger during a drag, and every touch while no drag is active, as an
    // empty ID equals none.
    if (touch.id != _aimTouchID)
        return;
    if (touch.moved() || touch.released()) {
        const Point pull = touch.locationIn(*_touchSpace) - _anchor;
        // A pull of 200 gives power 0.5 and one of 600 gives 1.5; nothing is clamped here.
        dispatch(AIM_UPDATE, {std::atan2(pull.y, pull.x), pull.length() / FIRE_CONTROL_RADIUS});
    }
    if (touch.ended())
        endAimTouch();
}

void InputManager::beginAimTouch(const Touch& touch) {
    // Set before the events go out, so that their listeners already find the drag active.
    _aimTouchID = touch.id;
    dispatch(REQUEST_AIM_DATA);
    const Point direction(std::cos(_initialAim.angle), std::sin(_initialAim.angle));
    // Set back from the finger by the current aim, so that the aim doesn't jump. With angle 0,
    // power 0.5 and a finger at (500, 300), the anchor is (300, 300), and a finger that hasn't
    // moved still reads as 0.5.
    _anchor = touch.locationIn(*_touchSpace) - direction * (FIRE_CONTROL_RADIUS * _initialAim.power);
    dispatch(AIM_TOUCH_BEGIN);
    refreshDrillAimFade();
}

void InputManager::endAimTouch(bool immediate) {
    _console->setAimFaded(false, immediate);
    // Cleared before the event, so that AIM_TOUCH_END goes out once for a drag however many calls
    // end it, and not at all without one.
    if (std::exchange(_aimTouchID, std::nullopt))
        dispatch(AIM_TOUCH_END);
}

void InputManager::refreshDrillAimFade() {
    const bool isAimingDrill = isAimTouchActive() && DrillAimFadeManager::instance().enabled() && _tracer &&
                               _tracer->isVisible() && _tracer->hasDrillTrace();
    if (!isAimingDrill) {
        _console->setAimFaded(false);
    } else if (!_console->aimFaded() && _tracer->drillTraceOverlaps(_console->getAimOcclusionBounds())) {
        // Overlap only starts the fade. Once faded, the console stays so until the drill aiming
        // stops, and doesn't flicker as the trace moves on and off it.
        _console->setAimFaded(true);
    }
}

void InputManager::showCommandConsole(bool show) {
    _isConsoleRequested = show;
    applyConsoleVisibility(true);
}

void InputManager::setTutorialControls(const std::optional<TutorialControls>& controls, bool animate) {
    _console->setTutorialControls(controls, animate);
    _tutorialShowsConsole = !controls || controls->command;
    applyConsoleVisibility(animate);
}

void InputManager::hideForGood() {
    restoreFireLock();
    _isConsoleRequested = false;
    applyConsoleVisibility(false);
    _console->setVisible(false);
}

void InputManager::applyConsoleVisibility(bool animate) {
    const bool show = _isConsoleRequested && _tutorialShowsConsole;
    // A call that changes nothing also leaves a slide under way to finish.
    if (std::exchange(_isConsoleShown, show) == show)
        return;
    if (!show) {
        cancelTouches();
        // What a card's description says belongs to the console, which is going.
        _console->hand().closeDescription();
    }

    const double y = show ? 0 : HIDDEN_CONSOLE_Y;
    // A slide still running toward the other position would compete with the new one.
    _consoleSlide.cancel();
    // While sliding in, the console takes no touches until it has arrived; while sliding out, it
    // takes none from the start.
    _console->setTouchable(show && !animate);
    if (!animate)
        return _console->setY(y);
    _consoleSlide = tween(*_console, CONSOLE_SLIDE_SECONDS)
                        .yTo(y)
                        .ease(show ? Ease::Out : Ease::In)
                        .onComplete([console = _console.get(), show] { console->setTouchable(show); });
}

}  // namespace brannoc
