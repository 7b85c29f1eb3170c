/*
 * Replaces the active screen with a newly made one, sliding or cross-fading between them when
 * asked to. pushScreen ends any earlier transition, adds the new screen and starts the tween,
 * showProgress places both screens for a ratio, and finishTransition disposes the old one. Both
 * screens are reachable through _active and _leaving until then.
 */
#include "platform/controls/StackNavigator.h"

#include <stdexcept>

#include "platform/display/Stage.h"

namespace brannoc {
namespace {

constexpr double TRANSITION_SECONDS = 0.35;

}  // namespace

void StackNavigator::pushScreen(const std::string& id, Transition transition, const Preparation& prepare) {
    const auto factory = _factories.find(id);
    if (factory == _factories.end())
        throw std::invalid_argument("No screen has the id \"" + id + '"');
    finishTransition();

    // The factory and the preparation run before _active changes, so nothing has to be put back if
    // they throw.
    const Ref<Control> screen = factory->second();
    if (prepare)
        prepare(*screen);
    // A screen may ask who is active while it sets itself up.
    _leaving = std::exchange(_active, screen);
    const std::string previousId = std::exchange(_activeId, id);
    try {
        addChild(screen);
        screen->imposeSize(decidedSize());
    } catch (...) {
        screen->dispose();
        _active = std::exchange(_leaving, nullptr);
        _activeId = previousId;
        throw;
    }
    invalidateLayout();
    // Adding the screen may have made it push another one, whose transition is then the one that
    // counts.
    if (_active != screen.get())
        return;  // it has passed the player on already

    _transitioning = true;
    // Kept before showProgress moves the screen, as finishTransition puts it back here.
    _restingPlace = screen->position();
    const bool animated = _leaving && transition != Transition::None;
    if (animated) {
        _leaving->setTouchable(false);
        showProgress(transition, 0);
        _tween = tween(*this, TRANSITION_SECONDS)
                     .value(0, 1, [this, transition](double ratio) { showProgress(transition, ratio); })
                     .ease(Ease::Out)
                     .onComplete([this] { finishTransition(); });
    }
    dispatch(TRANSITION_START);
    // A listener may have pushed a further screen, whose transition must not be cut short here.
    if (!animated && _active == screen.get())
        finishTransition();
}

void StackNavigator::showProgress(Transition transition, double ratio) {
    if (transition == Transition::CrossFade) {
        if (_active)
            _active->setAlpha(ratio);
        if (_leaving)
            _leaving->setAlpha(1 - ratio);
        return;
    }
    // At a ratio of 0.25 and a width of 400, the new screen is 300 to the right of its place and
    // the old one 100 to the left.
    const double distance = decidedSize().width.value_or(stage().width());
    if (_active)
        _active->setX(_restingPlace.x + distance * (1 - ratio));
    if (_leaving)
        _leaving->setX(_restingPlace.x - distance * ratio);
}

void StackNavigator::finishTransition() {
    _tween.cancel();
    _leaving.disposeAndReset();
    // Cleared before the dispatch, so a listener that pushes a screen does not set off a second
    // TRANSITION_COMPLETE for this one.
    if (!std::exchange(_transitioning, false))
        return;
    if (_active) {
        _active->setPosition(_restingPlace);
        _active->setAlpha(1);
    }
    dispatch(TRANSITION_COMPLETE);
}

Extent StackNavigator::measure(SizeHint hint) {
    return _active ? _active->preferredSize(hint) : Extent{};
}

void StackNavigator::arrange() {
    if (_active)
        _active->imposeSize(decidedSize());
}

}  // namespace brannoc
