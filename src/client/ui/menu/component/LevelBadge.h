#pragma once

/// An icon with a level on it, in ASCII digits in every language, as the progress beside it is. Its origin is its
/// centre.

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class TextBox;

class LevelBadge final : public Sprite {
public:
    explicit LevelBadge(int level = 1, std::string_view iconName = "icon_level");

    void updateLevelValue(int level);
    /// Flashes the icon, which takes this long to settle.
    void shine(double seconds = 1);
    double iconWidth() const;
    double iconHeight() const;

private:
    Ref<Image> _icon;
    Ref<TextBox> _number;
};

}  // namespace brannoc
