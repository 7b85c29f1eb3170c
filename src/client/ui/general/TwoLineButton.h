#pragma once

/// A textured button with a small title above a larger value, such as a price or a time.

#include "platform/display/ImageButton.h"

#include <string>
#include <string_view>

namespace brannoc {

class TextBox;

struct TwoLineLook {
    Color titleColor = COLOR_WHITE;
    Color valueColor = COLOR_WHITE;
    Rect grid{15, 15, 20, 20};
    int titleSize = 14;
};

/// As high as its texture. It bubbles TRIGGERED.
class TwoLineButton : public ImageButton {
public:
    TwoLineButton(Texture up, std::string title, std::string value, double width, const TwoLineLook& look = {});

    void setText(std::string title, std::string value);
    void setTextColors(Color title, Color value);
    /// Beside the value, in place of any other. Without a size it is two thirds of its texture; an empty name removes
    /// it.
    void addIcon(std::string_view texture, double maxSize = 0, bool beforeText = false);
    /// For good, so that the owner can put something else there.
    void removeSecondLine();
    /// In the middle of the button, for as long as nothing stands under it.
    void setTitleAlone(bool alone);

    Rect localBounds() const override { return {0, 0, _size.x, _size.y}; }

private:
    void arrangeSecondLine(double centerShare);

    Point _size;
    Ref<TextBox> _title;
    Ref<Sprite> _secondLine;
    Ref<TextBox> _value;
    Ref<Image> _icon;
    bool _iconBeforeText = false;
};

}  // namespace brannoc
