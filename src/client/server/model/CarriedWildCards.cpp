#include "client/server/model/CarriedWildCards.h"

#include "client/server/model/InvalidAnswer.h"
#include "platform/net/TypedObject.h"
#include "protocol/PlayerCards.h"

namespace brannoc {

const std::optional<std::vector<OwnedCard>>& CarriedWildCards::cardList() const {
    if (unreadableCards)
        throw InvalidAnswer("Invalid card list");
    return cards;
}

CarriedWildCards readCarriedWildCards(const TypedObject& answer) {
    CarriedWildCards read{.state = readWildCardState(answer.toValue()), .listsCards = answer.has(KEY_USER_CARTRIDGES)};
    if (const std::optional<std::string> list = answer.optString(KEY_USER_CARTRIDGES)) {
        read.cards = readOwnedCards(*list);
        read.unreadableCards = !read.cards;
    }
    return read;
}

}  // namespace brannoc
