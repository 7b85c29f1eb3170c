#include "client/ui/general/TextBoxButton.h"

#include "client/ui/text/TextBox.h"
#include "client/ui/theme/StyleNames.h"
#include "platform/controls/Button.h"

namespace brannoc {

TextBoxButton::TextBoxButton(double width, double height, std::string text, TextBoxFormat format) {
    setSize(width, height);
    _text = addChild(make<TextBox>(width, height, std::move(text), std::move(format)));
    _text->setTouchable(false);
    _button = addChild(make<Button>("", styles::TRANSPARENT_BUTTON));
    _button->setSize(width, height);
    listen(*_button, TRIGGERED, [this] { bubble(TRIGGERED); });
}

const std::string& TextBoxButton::label() const {
    return _text->text();
}

void TextBoxButton::setLabel(std::string text) {
    _text->setText(std::move(text));
}

bool TextBoxButton::buttonEnabled() const {
    return _button->isEnabled();
}

void TextBoxButton::setButtonEnabled(bool enabled) {
    _button->setEnabled(enabled);
}

}  // namespace brannoc
