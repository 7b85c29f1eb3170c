#pragma once

/// A text that can be tapped, such as a clan's name in a profile.

#include "client/ui/text/TextBoxFormat.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Button;
class TextBox;

/// It bubbles TRIGGERED.
class TextBoxButton : public LayoutGroup {
public:
    TextBoxButton(double width, double height, std::string text, TextBoxFormat format = TextBoxFormat());

    const std::string& label() const;
    void setLabel(std::string text);
    bool buttonEnabled() const;
    void setButtonEnabled(bool enabled);

private:
    Ref<TextBox> _text;
    Ref<Button> _button;
};

}  // namespace brannoc
