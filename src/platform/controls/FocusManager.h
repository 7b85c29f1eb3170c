#pragma once

/// The service that lets the Tab key walk through the controls that a finger could reach, and Enter trigger one.

#include "platform/controls/Control.h"
#include "platform/display/Image.h"
#include "platform/display/Keyboard.h"

namespace brannoc {

class FocusManager : private Owner {
public:
    /// It is off at first.
    void setEnabled(bool enabled);
    Control* focus() const { return _focus; }

private:
    void onKey(const KeyPress& press);
    void step(bool backwards);
    void showIndicator();

    Weak<Control> _focus;
    Ref<Image> _indicator;
};

}  // namespace brannoc
