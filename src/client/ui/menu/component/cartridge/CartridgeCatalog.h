#pragma once

/// The pane with a card's details, from which it is upgraded or put to use.

#include "client/ui/menu/component/CatalogPane.h"
#include "client/ui/menu/component/cartridge/CardData.h"

namespace brannoc {

class CardDetailPages;
class Cartridge;
class ShinyButton;
class TextBox;
class TwoLineButton;

/// Raised by a catalogue, once, for a card that the player has the copies and the coins to upgrade.
inline constexpr EventType<CardData> UPGRADE{"UPGRADE"};

/// It sends nothing itself. Besides UPGRADE and CLOSE it raises CANDIDATE_CARTRIDGE for its use button, and a
/// SCREEN_REQUEST for the shop that its owner passes on.
class CartridgeCatalog final : public CatalogPane {
public:
    static Color rarityColor(battle::Rarity rarity);

    CartridgeCatalog(const CardData& card, std::string_view titleKey, bool showUseButton = false);

private:
    void onDispose() override;
    void addCardColumn(const CardData& card);
    void addUpgradeButton();
    void addUseButton();
    void addWildButton();
    void placeInFooter(DisplayObject& button, double x);
    void playEntrance();

    void refresh();
    void refreshWildButton();
    int upgradeCost() const;
    void onTapUpgrade();
    void offerShop();

    Ref<Cartridge> _card;
    Ref<TextBox> _name;
    Ref<TextBox> _rarity;
    Ref<CardDetailPages> _pages;
    Ref<Sprite> _footer;
    Ref<TwoLineButton> _upgradeButton;
    Ref<ShinyButton> _wildButton;
    Weak<DisplayObject> _wildDialog;
};

}  // namespace brannoc
