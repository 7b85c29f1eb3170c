#pragma once

// A player's requests about their cards: the list, upgrades, skins, emotes, decks and the tank.

#include "localserver/player/Players.h"

namespace brannoc::localserver {

class Collection final : public Feature {
public:
    explicit Collection(Server& server);

private:
    TypedObject upgrade(const Request& request);
    TypedObject changeSkin(const Request& request);
    TypedObject equipTank(const Request& request);
    TypedObject setDeck(const Request& request);
    TypedObject selectDeck(const Request& request);
    TypedObject listDecks(const Request& request);
    TypedObject select(UserId user, int index);
    /// The decks as every answer about them gives them.
    TypedObject decks(UserId user);

    OwnedCard& ownedCard(UserId user, const std::string& id);
    void publishTank(UserId user);

    Players& _players = feature<Players>();
};

}  // namespace brannoc::localserver
