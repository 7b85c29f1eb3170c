#pragma once

/// A button for the heat of battle: it follows one finger while others aim or drive, and sliding off it is final.

#include "platform/display/ImageButton.h"

namespace brannoc {

inline constexpr EventType<> PRESS_BEGAN{"battle_button_touch_begin"};
/// Exactly once for each press. When true, TRIGGERED follows.
inline constexpr EventType<bool> PRESS_ENDED{"battle_button_touch_end"};

/// It does not shrink while pressed; its owner animates the press.
class BattleTouchButton : public ImageButton {
public:
    explicit BattleTouchButton(Texture up, std::optional<Rect> scale9Grid = std::nullopt);

    /// Ends a press without triggering.
    void cancelTouch() { release(false); }
    void setEnabled(bool enabled) override;

protected:
    void onTouch(const Touch& touch) override;
    void onRemovedFromStage() override { cancelTouch(); }
    void onDispose() override { cancelTouch(); }

private:
    struct Press {
        int touchId = 0;
        /// On the stage when the press began, since the owner may squash or move the button under the finger.
        Rect area;
        bool aborted = false;
    };

    bool takesTouches() const { return isEnabled() && canBeTouched(); }
    void follow(const Touch& touch);
    void release(bool triggers);

    std::optional<Press> _press;
};

}  // namespace brannoc
