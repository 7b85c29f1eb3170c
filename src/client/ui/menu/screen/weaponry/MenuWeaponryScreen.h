#pragma once

/// The lobby's weapons tab: one of the player's decks on the left, and the weapons outside it on the right.

#include "client/ui/menu/screen/MenuScreenAbstract.h"

namespace brannoc {

class CardInspector;
class CardSwap;
class Cartridge;
class CartridgeCollection;
class WeaponDeck;
struct CardData;
struct DeckUpdate;

/// "Use" makes a weapon the candidate. The deck then wiggles, and the next card tapped in it makes way.
class MenuWeaponryScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;
    void onCartridgesChanged() override;

    // For the tutorial. The first looks in the deck before the collection.
    Cartridge* getFirstUpgradableCart() const;
    Cartridge* getFirstUnusedCart() const;
    bool hasCandidateCartridge() const { return !_candidateID.empty(); }

private:
    void setUp() override;
    void addDeckTabs();
    void showSelectedDeck();
    void refreshCollection(bool incremental);
    void onTapDeckTab(int index);
    void onDecksAnswered(const DeckUpdate& answer);

    void onCardSelected(Cartridge* card);
    void onCandidate(const CardData& card);
    void clearCandidate();
    void replaceWithCandidate(Cartridge* replaced);

    Ref<WeaponDeck> _deck;
    Ref<LayoutGroup> _deckTabs;
    Ref<CartridgeCollection> _collection;
    Ref<CardInspector> _inspector;
    Weak<CardSwap> _swap;
    int _activeDeckIndex = 0;
    std::string _candidateID;
    bool _isReloadingDecks = false;
};

}  // namespace brannoc
