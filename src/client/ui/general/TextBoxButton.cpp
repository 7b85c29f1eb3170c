/*
 * Lays a transparent button over a text box of the same size, so that the whole area takes the
 * tap.
 */
#include "client/ui/general/TextBoxButton.h"

#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"

namespace brannoc {

TextBoxButton::TextBoxButton(double width, double height, std::string text, TextBoxFormat format) {
    setSize(width, height);
    addChild(make<TextBox>(width, height, std::move(text), std::move(format)))->setTouchable(false);
    _button = addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
    _button->setSize(width, height);
    // Sent on from the group itself, so that an owner can listen to it without reaching the
    // private button.
    listen(*_button, TRIGGERED, [this] { bubble(TRIGGERED); });
}

}  // namespace brannoc
