#pragma once

/// The console's big button, with its caption or icon and the squash and burst of a press.

#include "platform/display/Sprite.h"

namespace brannoc {

class BattleTouchButton;
class Image;
class TextBox;

/// It rests about its parent's y 0 and bubbles TRIGGERED; its owner answers with `burst` or `springBack`.
class FireButton final : public Sprite {
public:
    static constexpr double FULL_WIDTH = 200;
    static constexpr double COMPACT_WIDTH = 114;

    FireButton();

    /// An icon takes the place of the caption.
    void setCompact(bool compact);
    /// What it says; whether it can be pressed is a matter of its own.
    void setLocked(bool locked);
    void setEnabled(bool enabled);

    void burst();
    void springBack();
    /// Ends a press, and stands still.
    void reset();

private:
    void squash();
    void settle(double seconds);
    void updateIcon();

    Ref<BattleTouchButton> _button;
    Ref<Image> _icon;
    Ref<TextBox> _caption;
    bool _locked = false;
};

}  // namespace brannoc
