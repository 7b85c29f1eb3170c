#pragma once
/// A pack's tile: its panel, the badge of its discount, and the countdown at whose end it sells out.

#include "client/ui/menu/screen/shop/ShopPackPanel.h"

namespace brannoc {

/// It raises TRIGGERED, and is named after its sku.
class ShopPack final : public Sprite {
public:
    explicit ShopPack(ShopPackage package, bool groupCartridges = false, double minWidth = 0);

    const ShopPackage& package() const { return _panel->package(); }
    ShopPackPanel& panel() const { return *_panel; }
    bool isSoldOut() const { return package().soldOut; }
    /// For good, and in the shop's configuration too.
    void setSoldOut();
    /// The loyalty pack takes no taps while its claim is under way.
    void refreshTouchable();

    Rect localBounds() const override { return _panel->localBounds(); }

private:
    void onAddedToStage() override;
    void showCountdown();

    Ref<ShopPackPanel> _panel;
    Timer _countdown;
    int _secondsLeft = 0;
};

}  // namespace brannoc
