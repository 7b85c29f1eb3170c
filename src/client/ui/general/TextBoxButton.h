#pragma once

/// A text that can be tapped, such as a clan's name in a profile.

#include "client/ui/text/TextBoxFormat.h"
#include "platform/controls/LayoutGroup.h"

namespace brannoc {

class Button;

/// It bubbles TRIGGERED.
class TextBoxButton : public LayoutGroup {
public:
    TextBoxButton(double width, double height, std::string text, TextBoxFormat format = TextBoxFormat());

private:
    Ref<Button> _button;
};

}  // namespace brannoc
