#pragma once

/// A balance on a ribbon, with its icon at the right end and a "+" button at the left one.

#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class TextBox;

struct CurrencyLook {
    const char* icon;
    double width;
    const char* ribbon;
    const char* plusStyle;
};

/// It raises TRIGGERED for the "+" button, and bubbles SELECT for a tap anywhere else.
class CurrencyIndicator final : public Sprite {
public:
    explicit CurrencyIndicator(const CurrencyLook& look);

    void updateValue(int value);
    void updateValueInstantly(int value);
    Point globalIconPosition() const;

private:
    Ref<Image> _icon;
    Ref<TextBox> _amount;
};

}  // namespace brannoc
