#pragma once

/// Shows the war decks before a map battle, and picks the first that can fight.

#include "platform/controls/LayoutGroup.h"
#include "protocol/Ladder.h"

namespace brannoc {

class Button;
class TextBox;

class KeshMapBattleDeckPopup final : public LayoutGroup {
public:
    // Both carry the deck's index.
    static constexpr EventType<int> EDIT_DECK{"keshMapEditDeck"};
    static constexpr EventType<int> START_BATTLE{"keshMapStartBattle"};
    // CLOSE from its close button.

    KeshMapBattleDeckPopup();

    /// From the snapshot store.
    void updateState();

private:
    void addDecks();
    void addArrow(const Rect& card);

    Ref<Sprite> _row;
    Ref<TextBox> _hours;
    Ref<TextBox> _message;
    Ref<Button> _start;
    /// 0 for none.
    int _selectedDeckIndex = 0;
    /// Of the decks last drawn; "" before the first.
    std::string _deckSignature;
};

}  // namespace brannoc
