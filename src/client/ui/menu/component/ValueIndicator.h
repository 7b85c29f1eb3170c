#pragma once

/// An amount on a ribbon, with an icon at its left end.

#include "client/ui/general/WidgetEvents.h"
#include "platform/display/Sprite.h"

#include <string>
#include <string_view>

namespace brannoc {

class Image;
class TextBox;

/// A tap bubbles SELECT, so that its owner can explain the amount.
class ValueIndicator : public Sprite {
public:
    /// An empty name leaves the icon out.
    explicit ValueIndicator(std::string_view iconName, double width = 200, Color textColor = COLOR_WHITE,
                            std::string_view background = "text_ribbon_bg");

    /// Types the new amount over the one shown.
    virtual void updateValue(double value);
    virtual void updateValueInstantly(double value);
    /// Any text instead of an amount, in white.
    void updateText(std::string text);
    const std::string& text() const;

    /// Gains are then green and have a plus, losses are red.
    void setShowSign(bool show) { _showSign = show; }
    void setShowZeroAsDash(bool show) { _showZeroAsDash = show; }

    /// Where on the stage flying rewards should land.
    virtual Point globalIconPosition() const;
    /// Half of it hangs over the ribbon's end.
    double iconWidth() const;

protected:
    Image& background() const { return *_background; }
    /// Null when there is none.
    TextBox& textBox() const { return *_textBox; }

private:
    void colorBySign(double value);
    std::string textOf(double value) const;

    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<TextBox> _textBox;
    bool _showSign = false;
    bool _showZeroAsDash = true;
};

}  // namespace brannoc
