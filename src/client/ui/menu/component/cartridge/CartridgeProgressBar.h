#pragma once

/// How many copies of a card are collected. With enough of them it turns green, and an arrow bobs at its end.

#include "client/ui/menu/component/cartridge/CardData.h"
#include "platform/display/Sprite.h"

namespace brannoc {

class Image;
class TextBox;

class CartridgeProgressBar : public Sprite {
public:
    CartridgeProgressBar();

    void setProgress(CardProgress progress);
    /// The track, without the arrow.
    Rect localBounds() const override;

private:
    void showArrow(bool shown);

    Ref<Image> _track;
    Ref<Image> _bar;
    Ref<Image> _arrow;
    Ref<TextBox> _text;
};

}  // namespace brannoc
