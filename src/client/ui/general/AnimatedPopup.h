#pragma once

/// A question over the whole canvas, in a frame that makes an entrance while its texts are typed out.

#include "client/ui/general/WidgetEvents.h"
#include "platform/display/Sprite.h"

#include <string>
#include <string_view>

namespace brannoc {

class AnimatedSkeleton;
class Button;
class Quad;
class ShinyButton;
class TextBox;

/// The first button raises CLOSE after a flourish, the second SELECT at once. It stays until its owner disposes it.
class AnimatedPopup : public Sprite {
public:
    /// A button without a key is left out.
    AnimatedPopup(std::string_view titleKey, std::string_view messageKey, std::string_view firstKey = "accept",
                  std::string_view secondKey = "cancel");

    void show();

private:
    void addFrame();
    void addButton(const Ref<Button>& button, bool onLeft);
    void onFirstTapped();

    std::string _titleText;
    std::string _messageText;
    Rect _frameArea;
    Ref<Quad> _overlay;
    Ref<AnimatedSkeleton> _frame;
    Ref<TextBox> _title;
    Ref<TextBox> _message;
    Ref<Sprite> _buttons;
    Ref<ShinyButton> _firstButton;
};

}  // namespace brannoc
