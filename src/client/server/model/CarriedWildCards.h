#pragma once

// The wild cards that an answer carries beside its own keys, with the player's card list that may come with them.

#include "protocol/OwnedCards.h"
#include "protocol/WildCards.h"

#include <optional>
#include <vector>

namespace brannoc {

class TypedObject;

struct CarriedWildCards {
    WildCardState state;
    /// The answer has a card list, whatever it holds: the wild cards then go with it.
    bool listsCards = false;
    /// The list, where it is a text that reads as one.
    std::optional<std::vector<OwnedCard>> cards;
    /// The list is a text that does not read as one.
    bool unreadableCards = false;

    /// The card list, nothing where the answer carries no text for it. Throws InvalidAnswer where that text is no
    /// list, so that the wild cards that came with it are not taken either.
    const std::optional<std::vector<OwnedCard>>& cardList() const;
};

/// Reads without throwing: a list that cannot be read throws only when it is asked for.
CarriedWildCards readCarriedWildCards(const TypedObject& answer);

}  // namespace brannoc
