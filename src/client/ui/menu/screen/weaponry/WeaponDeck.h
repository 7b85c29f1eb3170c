#pragma once

/// One deck's cards in a frame, above a verdict on their average energy.

#include "client/server/model/Collection.h"
#include "client/ui/menu/component/cartridge/Cartridge.h"

namespace brannoc {

struct EnergyGrade {
    /// The highest average that has this grade.
    double limit;
    const char* textKey;
    Color color;

    static const EnergyGrade& of(double averageEnergy);
};

/// It raises CARD_SELECTED, and has at most one card selected. Cards are named "cartridge_" and their id.
class WeaponDeck final : public Sprite {
public:
    /// Empty slots are left out.
    explicit WeaponDeck(const Deck& ids);

    const std::vector<Ref<Cartridge>>& cartridges() const { return _cards; }
    Deck ids() const;
    bool containsID(std::string_view id) const { return find(id) != nullptr; }
    Cartridge* getFirstUpgradableCart() const;
    /// To one decimal.
    double getAverageEnergy() const;

    /// Shows the player's cards as they are now.
    void updateData();
    /// Turns one of its cards into another, with a sparkle.
    void replace(Cartridge& card, const std::string& id);
    /// The sparkle alone, on the card of that id if it holds one.
    void sparkle(std::string_view id);

    void deselectAll();
    void startWiggle();
    void stopWiggle();

    Rect localBounds() const override;

private:
    void addCard(const std::string& id);
    void addCaptions();
    void showAverageEnergy();
    void onCardSelected(Cartridge* card);
    Cartridge* find(std::string_view id) const;

    std::vector<Ref<Cartridge>> _cards;
    Ref<TextBox> _averageValue;
    Ref<TextBox> _averageStatus;
};

}  // namespace brannoc
