#pragma once

/// The editor of one war deck. Every change is saved at once, and a weapon may sit in one war deck only.

#include "client/ui/menu/screen/MenuScreenAbstract.h"

namespace brannoc {

class Button;
class CardInspector;
class Cartridge;
class CartridgeCollection;
class KeshMapWeaponDeck;
struct LadderAnswer;

class MenuKeshMapDeckScreen final : public MenuScreenAbstract {
public:
    void resizeViewport() override;
    void onCartridgesChanged() override;

private:
    void setUp() override;
    void onDecks(const LadderAnswer& answer);
    void onSaved(const LadderAnswer& answer);
    void showDeck(std::vector<std::string> ids);
    void onCardSelected(Cartridge* card);
    void clearCandidate();
    void fillSlot(int slot, std::string id);

    int _deckIndex = 1;
    int _selectedSlot = -1;
    std::string _candidateID;
    bool _isReloading = false;
    Ref<KeshMapWeaponDeck> _deck;
    Ref<CartridgeCollection> _collection;
    Ref<CardInspector> _inspector;
    Ref<Button> _closeButton;
};

}  // namespace brannoc
