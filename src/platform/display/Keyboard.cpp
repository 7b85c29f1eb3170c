/*
 * Routes key presses to the focused object or else to the root, and typed or composed text to the
 * focused object alone. A key that bubbles up to the root may become BACK_PRESSED there.
 */
#include "platform/display/Keyboard.h"

#include "platform/core/Runtime.h"

namespace brannoc {

Keyboard::Keyboard(DisplayObject& root) : _root(root) {
    listen(root, KEY_DOWN, [this](const KeyPress& press) {
        const bool isBack =
            press.key == Key::Back || press.key == Key::Escape || (press.key == Key::Backspace && !_focus);
        // Holding the key down goes back only once.
        if (isBack && !press.repeat)
            _root.dispatch(BACK_PRESSED);
    });
}

void Keyboard::setFocus(DisplayObject* object) {
    DisplayObject* const previous = _focus;
    if (object == previous)
        return;
    _focus = object;
    // Otherwise the previous object, on leaving the stage later, would clear the new focus.
    _focusLeavesStage.cancel();
    if (object)
        _focusLeavesStage = listen(*object, REMOVED_FROM_STAGE, [this] { setFocus(nullptr); });
    if (previous)
        previous->dispatch(FOCUS_OUT);
    // A FOCUS_OUT listener may have moved the focus again; the object that lost it meanwhile gets
    // no FOCUS_IN.
    if (object && object == _focus)
        object->dispatch(FOCUS_IN);
}

void Keyboard::press(const KeyPress& key) {
    loop().runProtected([&] { (_focus ? *_focus : _root).bubble(KEY_DOWN, key); });
}

void Keyboard::type(const std::string& text) {
    if (_focus)
        loop().runProtected([&] { _focus->dispatch(TEXT_TYPED, text); });
}

void Keyboard::compose(const Composition& composition) {
    if (_focus)
        loop().runProtected([&] { _focus->dispatch(TEXT_COMPOSING, composition); });
}

}  // namespace brannoc
