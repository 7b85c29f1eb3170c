#pragma once

/// The player's cards of one rarity, to choose the one that wild cards go into.

#include "battle/config/Rarity.h"
#include "client/ui/menu/inventory/InventoryTargetDialog.h"

namespace brannoc {

class Cartridge;
class CartridgeCollection;

class WildTargetDialog final : public InventoryTargetDialog {
public:
    explicit WildTargetDialog(battle::Rarity rarity);

private:
    void addTargets(const Rect& area) override;
    std::string showTargets() override;
    std::string_view refusal(const std::string& cartridgeId) const;
    void onChosen(Cartridge* card);

    battle::Rarity _rarity;
    Ref<CartridgeCollection> _picker;
    /// Tells whether the list has changed.
    std::string _shownCards;
};

}  // namespace brannoc
