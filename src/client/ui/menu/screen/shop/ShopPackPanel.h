#pragma once
/// The body of a pack: its title, its contents and its price, on a background that can be tapped and can shine.

#include "client/ui/menu/screen/shop/ShopPackage.h"

namespace brannoc {

class LayoutGroup;
class ShinyButton;
class TextBox;

/// It raises TRIGGERED. Its size is settled once it is made; contents that are too high for it shrink.
class ShopPackPanel final : public Sprite {
public:
    /// With `groupCartridges` the cards stand together in a gift box.
    explicit ShopPackPanel(ShopPackage package, bool groupCartridges = false, double minWidth = 0);

    const ShopPackage& package() const { return _package; }
    /// In place of the subtitle; an empty text brings that back.
    void setCountdownText(const std::string& text);
    /// Colours the price by the balance as it is now.
    void refreshPrice();
    void setSoldOut();
    void startShine();
    /// The contents and the row of items take this width, less the panel's sides.
    void setItemLayoutWidth(double width);

    Rect localBounds() const override { return {0, 0, _size.x, _size.y}; }

private:
    void initialize() override;
    void addSubtitle();
    void addItems();
    void settleSize();

    ShopPackage _package;
    bool _groupCartridges;
    Point _size;
    Ref<ShinyButton> _background;
    Ref<LayoutGroup> _column;
    Ref<TextBox> _subtitle;
    Ref<LayoutGroup> _items;
    Ref<LayoutGroup> _prices;
};

}  // namespace brannoc
