/*
 * Chooses among the player's decks and passes changes to the server. The chosen index lives in the
 * local store and the decks in PlayerCollection; nothing is cached here, so each call sees their
 * current state.
 */
#include "client/ui/menu/screen/weaponry/PlayerDecks.h"

#include "client/server/hub/Hub.h"
#include "client/server/model/PlayerCollection.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/util/LocalStore.h"

#include <algorithm>

namespace brannoc::PlayerDecks {

bool isComplete(const Deck& deck) {
    return std::ranges::none_of(deck, &std::string::empty);
}

const Deck* find(int index) {
    const Decks& decks = PlayerCollection::decks();
    // The bounds are tested before the slot is read, and the slot before its contents.
    const bool exists = index >= 0 && index < std::ssize(decks) && decks[index] && isComplete(*decks[index]);
    return exists ? &*decks[index] : nullptr;
}

int selectedIndex() {
    // A stored index counts only while its deck is complete: with 2 stored but only decks 1 and 3
    // complete, the answer is 1.
    if (const int stored = LocalStore::readValue(StoreKey::SelectedDeckIndex).asInt(); find(stored)) {
        return stored;
    }
    for (int index = 0; index < MAX_DECKS; ++index) {
        if (find(index)) {
            return index;
        }
    }
    return 0;
}

Deck selectedDeck() {
    if (const Deck* deck = find(selectedIndex())) {
        return *deck;
    }
    Deck best;
    std::size_t filled = 0;
    for (const CollectionEntry& weapon : PlayerCollection::weaponCollectionData()) {
        // Takes owned weapons in the collection's order. With too few, the remaining slots stay
        // empty and the deck is not complete.
        if (weapon.owned && filled < best.size()) {
            best[filled++] = weapon.id;
        }
    }
    return best;
}

void rememberSelection(int index) {
    LocalStore::saveValue(StoreKey::SelectedDeckIndex, index);
}

void select(int index) {
    rememberSelection(index);
    LoadoutTraffic::instance().requestSelectUserDeck(index);
}

void save(const Deck& deck, int index) {
    rememberSelection(index);
    LoadoutTraffic::instance().requestSetUserDeck(deck, index);
}

}  // namespace brannoc::PlayerDecks
