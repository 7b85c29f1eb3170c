#pragma once
/// Opens the last of the shop's active offers, and glows until the player has looked at it.

#include "client/ui/menu/screen/battle/buttons/SideButton.h"

namespace brannoc {

class ShopPurchaseController;
class SpecialOfferModal;

class SpecialOfferButton final : public SideButton {
public:
    SpecialOfferButton() : SideButton("special_offer_button", OfferIcon{"special_offer_button_icon"}) {}

    void refresh() override;

private:
    void initialize() override;
    void onDispose() override;
    void onTap() override;
    void onBought(const std::string& sku);

    /// Empty without an offer.
    std::string _sku;
    Ref<ShopPurchaseController> _purchases;
    Weak<SpecialOfferModal> _modal;
};

}  // namespace brannoc
