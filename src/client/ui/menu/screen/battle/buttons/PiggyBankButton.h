#pragma once
/// Opens the piggy bank while the player has one, and glows when it can be broken.

#include "client/ui/menu/screen/battle/buttons/SideButton.h"

namespace brannoc {

class PiggyBankPopup;
class ShopPurchaseController;

class PiggyBankButton final : public SideButton {
public:
    PiggyBankButton() : SideButton("mvp_piggy_bank_button", OfferIcon{"piggy_bank_button_icon"}) {}

    void refresh() override;

private:
    void initialize() override;
    void onDispose() override;
    void onTap() override;
    void onState();

    Ref<ShopPurchaseController> _purchases;
    Weak<PiggyBankPopup> _popup;
};

}  // namespace brannoc
