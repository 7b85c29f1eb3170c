#pragma once

/// The lobby's garage: the player's tank on the left, and the cards of all tank parts on the right.

#include "client/server/traffic/LoadoutTraffic.h"
#include "client/ui/menu/screen/MenuScreenAbstract.h"

namespace brannoc {

namespace battle {
struct TankScheme;
}
class CardInspector;
class Cartridge;
class CartridgeCategoryFilter;
class CartridgeCollection;
class TankParamDisplay;
class TankVision;
struct CardData;

/// A selected card is tried on the tank. Equipping shows at once; the server's word then has the last say.
class MenuGarageScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;
    bool mirrorsForReading() const override { return true; }
    void onCartridgesChanged() override;

private:
    /// On an upright screen the tank stands above its cards.
    void layOutUpright(const Rect& visible);
    void setUp() override;
    void refreshCollection();
    void applyFilter();
    /// Each card of a part on the tank shows it.
    void markEquippedParts();

    void showEquippedTank();
    void drawTank(const battle::TankScheme& scheme);
    void tryOn(Cartridge* card);
    void equip(const CardData& card);
    void selectPart(const std::string& id);
    void sparkle();

    Ref<CartridgeCollection> _collection;
    Ref<CartridgeCategoryFilter> _filter;
    Ref<CardInspector> _inspector;
    /// Holds the platform and the tank, and stands on the ground between them.
    Ref<Sprite> _showroom;
    /// Null until there has been a tank to show.
    Ref<TankVision> _tank;
    Ref<TankParamDisplay> _figures;
    /// Nothing while the server has named no tank that can be built.
    std::optional<EquippedTank> _equipped;
};

}  // namespace brannoc
