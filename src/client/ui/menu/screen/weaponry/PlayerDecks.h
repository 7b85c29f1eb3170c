#pragma once

/// The player's weapon decks, as the weaponry chooses among them and changes them.

#include "client/server/model/Collection.h"

namespace brannoc::PlayerDecks {

inline constexpr int MAX_DECKS = 4;

bool isComplete(const Deck& deck);
/// Null unless a complete deck is at that index.
const Deck* find(int index);

/// The index last chosen if it has a deck, else the first that has one, else 0.
int selectedIndex();
/// The deck at that index; for a player without any, the best weapons.
Deck selectedDeck();
void rememberSelection(int index);

/// Both take effect here at once, and tell the server.
void select(int index);
void save(const Deck& deck, int index);

}  // namespace brannoc::PlayerDecks
