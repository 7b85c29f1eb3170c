#pragma once

/// A weapon's small icon, around which a loader can run.

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <string_view>

namespace brannoc {

class AnimatedSkeleton;
class Image;

/// It stands centred on its origin.
class WeaponIcon : public Sprite {
public:
    /// The icon of no weapon.
    WeaponIcon();
    explicit WeaponIcon(Texture texture);

    const Texture& texture() const;
    /// A missing texture leaves a blank of an icon's usual size.
    void setTexture(Texture texture);

    /// Plays once.
    void showLoader(std::string_view animation = "short", bool fitToIcon = false);
    void hideLoader();

    Rect localBounds() const override;

private:
    Ref<Image> _icon;
    Ref<AnimatedSkeleton> _loader;
};

}  // namespace brannoc
