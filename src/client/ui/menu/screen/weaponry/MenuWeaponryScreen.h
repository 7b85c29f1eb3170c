#pragma once

/// The lobby's weapons tab: one of the player's decks or the inventory on the left, and the other weapons on the right.

#include "client/ui/menu/screen/MenuScreenAbstract.h"

namespace brannoc {

class CardInspector;
class CardSwap;
class Cartridge;
class CartridgeCollection;
class InventoryPanel;
class SectionTabs;
class WeaponDeck;
struct CardData;
struct DeckUpdate;

/// "Use" makes a weapon the candidate. The deck then wiggles, and the next card tapped in it makes way.
class MenuWeaponryScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;
    bool mirrorsForReading() const override { return true; }
    void onCartridgesChanged() override;

    void showDecks();

    // For the tutorial. Both turn to the decks; the first looks in the deck before the collection.
    Cartridge* getFirstUpgradableCart();
    Cartridge* getFirstUnusedCart();
    bool hasCandidateCartridge() const { return !_candidateID.empty(); }

private:
    void setUp() override;
    void addDeckTabs();
    /// On an upright screen the deck stands above the collection.
    void layOutUpright(const Rect& visible);
    void scaleSections(double scale);
    void showSelectedDeck();
    void showSection();
    void onSectionChanged();
    void refreshCollection(bool incremental);
    void onTapDeckTab(int index);
    void onDecksAnswered(const DeckUpdate& answer);

    void onCardSelected(Cartridge* card);
    void onCandidate(const CardData& card);
    void clearCandidate();
    void replaceWithCandidate(Cartridge* replaced);

    Ref<WeaponDeck> _deck;
    Ref<LayoutGroup> _deckTabs;
    Ref<InventoryPanel> _inventory;
    Ref<SectionTabs> _sections;
    Ref<CartridgeCollection> _collection;
    Ref<CardInspector> _inspector;
    Weak<CardSwap> _swap;
    int _activeDeckIndex = 0;
    /// Where the collection stood in the section that is not showing.
    double _otherSectionScroll = 0;
    std::string _candidateID;
    bool _isReloadingDecks = false;
};

}  // namespace brannoc
