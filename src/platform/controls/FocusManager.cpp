/*
 * Moves a focus through the controls with Tab and Shift+Tab, collecting them anew from the stage
 * at each press, so that no list has to be kept in step with the display tree. Enter triggers the
 * focused control, and before each render an image in the overlay is fitted to it. The focus is
 * cleared by a new touch, or once its control can no longer be reached; the indicator follows at
 * the next PRE_RENDER.
 */
#include "platform/controls/FocusManager.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace brannoc {
namespace {

/// Not disabled, hidden, scrolled away or covered.
bool isReachable(const Control& control) {
    // The hit test looks at the centre alone: a control covered only at its edge still counts, one
    // covered in the middle does not.
    return control.isEnabled() && control.canBeTouched() && stage().pick(control.stageBounds().center()) == &control;
}

std::vector<Control*> reachableControls() {
    std::vector<Control*> controls;
    // Returning false for every object keeps the search going, so that it serves as a walk over
    // the whole stage.
    stage().findChildIf([&controls](DisplayObject& object) {
        auto* control = dynamic_cast<Control*>(&object);
        if (control && control->takesFocus() && isReachable(*control))
            controls.push_back(control);
        return false;
    });
    return controls;
}

}  // namespace

void FocusManager::setEnabled(bool enabled) {
    // Starting from nothing lets a second call with true register each listener just once.
    cancelAll();
    _focus = nullptr;
    _indicator.disposeAndReset();
    if (!enabled)
        return;
    listen(stage(), KEY_DOWN, [this](const KeyPress& press) { onKey(press); });
    listen(stage(), PRE_RENDER, [this] { showIndicator(); });
    listen(stage(), TOUCH, [this](const Touch& touch) {
        if (touch.began())
            _focus = nullptr;
    });
}

void FocusManager::onKey(const KeyPress& press) {
    if (press.key == Key::Tab)
        step(press.shift);
    if (press.key == Key::Enter && !press.repeat && _focus && isReachable(*_focus))
        _focus->trigger();
}

void FocusManager::step(bool backwards) {
    std::vector<Control*> controls = reachableControls();
    if (backwards)
        std::reverse(controls.begin(), controls.end());
    // Without a focus of its own, the walk goes on from whatever holds the keyboard, such as a
    // text input that was touched.
    const DisplayObject* current = _focus ? _focus.get() : stage().keyboard().focus();
    auto next = std::find(controls.begin(), controls.end(), current);
    // An unknown start and the end of the list both lead to the first entry, which is the last
    // control when going backwards. With no controls, `next` is still the end and must not be
    // dereferenced, hence the check below.
    if (next == controls.end() || ++next == controls.end())
        next = controls.begin();

    _focus = controls.empty() ? nullptr : *next;
    // A control that takes no text gets the keyboard's focus removed, so that typing does not go
    // on in the input just left.
    stage().keyboard().setFocus(_focus && _focus->takesText() ? _focus.get() : nullptr);
}

void FocusManager::showIndicator() {
    if (_focus && !isReachable(*_focus))
        _focus = nullptr;
    if (!_focus || !_focus->focusIndicator().texture)
        return _indicator.disposeAndReset();

    const FocusIndicator& look = _focus->focusIndicator();
    if (!_indicator)
        _indicator = stage().overlay().addChild(make<Image>());
    _indicator->setTouchable(false);
    _indicator->setTexture(look.texture);
    _indicator->setScale9Grid(look.grid);
    // A positive padding draws the indicator inside the control's bounds, a negative one outside.
    const Rect area = _focus->stageBounds().inflated(-look.padding, -look.padding);
    _indicator->setSize(area.width, area.height);
    _indicator->setPosition(area.topLeft());
}

}  // namespace brannoc
