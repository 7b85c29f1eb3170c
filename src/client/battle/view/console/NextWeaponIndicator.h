#pragma once

/// The icon of the card that enters the hand next, about its origin, under a caption.

#include "platform/display/Sprite.h"

namespace brannoc {

class ImageButton;

/// A tap bubbles TRIGGERED.
class NextWeaponIndicator final : public Sprite {
public:
    static constexpr double LAYOUT_WIDTH = 56;

    NextWeaponIndicator();

    void showWeapon(std::string_view weaponID);

private:
    Ref<ImageButton> _icon;
};

}  // namespace brannoc
