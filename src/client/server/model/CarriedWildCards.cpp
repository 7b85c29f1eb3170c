/*
 * Reads the wild cards and the card list of one answer together, and keeps a bad list as a flag
 * that cardList() later turns into an exception.
 */
#include "client/server/model/CarriedWildCards.h"

#include "client/server/model/InvalidAnswer.h"
#include "platform/net/TypedObject.h"

namespace brannoc {

const std::optional<std::vector<OwnedCard>>& CarriedWildCards::cardList() const {
    // Comes first, so that an unreadable list is not mistaken for an absent one.
    if (unreadableCards)
        throw InvalidAnswer("Invalid card list");
    return cards;
}

CarriedWildCards readCarriedWildCards(const TypedObject& answer) {
    CarriedCards carried = readCarriedCards(answer);
    return {.state = readWildCardState(answer),
            .listsCards = carried.listed,
            .cards = std::move(carried.cards),
            .unreadableCards = carried.unreadable};
}

}  // namespace brannoc
