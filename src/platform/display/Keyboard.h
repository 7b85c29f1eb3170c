#pragma once

/// Keys and typed text, and the object that has their focus.

#include <string>

#include "platform/display/DisplayObject.h"

namespace brannoc {

enum class Key { Other, Character, Back, Escape, Backspace, Delete, Enter, Tab, Left, Right, Up, Down, Home, End };

struct KeyPress {
    Key key = Key::Other;
    /// For `Key::Character`: the unshifted ASCII character, as for shortcuts. What is typed comes as TEXT_TYPED.
    char character = 0;
    bool shift = false;
    /// Control, or Command on a Mac.
    bool control = false;
    bool alt = false;
    /// The key is being held down.
    bool repeat = false;
};

/// Text that an input method is still putting together; empty when it has finished.
struct Composition {
    std::string text;
    /// In characters.
    int caret = 0;
};

/// Bubbles from the focused object, or is raised by the stage. Whoever uses the key stops its propagation.
inline constexpr EventType<KeyPress> KEY_DOWN{"keyDown"};
/// Raised by the stage for the device's back key, Escape or Backspace, unless something below the stage used the key.
inline constexpr EventType<> BACK_PRESSED{"backPressed"};
/// Raised by the focused object.
inline constexpr EventType<std::string> TEXT_TYPED{"textTyped"};
inline constexpr EventType<Composition> TEXT_COMPOSING{"textComposing"};
inline constexpr EventType<> FOCUS_IN{"focusIn"};
inline constexpr EventType<> FOCUS_OUT{"focusOut"};

class Keyboard : private Owner {
public:
    explicit Keyboard(DisplayObject& root);

    /// The object that is being typed into. While there is one, the soft keyboard and the input method are on.
    DisplayObject* focus() const { return _focus; }
    /// Null takes the focus away, as does leaving the stage.
    void setFocus(DisplayObject* object);

    // For the window and for tests.
    void press(const KeyPress& key);
    void type(const std::string& text);
    void compose(const Composition& composition);

private:
    DisplayObject& _root;
    Weak<DisplayObject> _focus;
    Subscription _focusLeavesStage;
};

}  // namespace brannoc
