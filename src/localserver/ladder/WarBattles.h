#pragma once

// War decks, each good for one battle a day, and those battles: against a bot, for a sector of the map.

#include "localserver/ladder/Ladder.h"
#include "protocol/Ladder.h"

namespace brannoc::localserver {

class WarBattles final : public Feature {
public:
    struct DeckStatus {
        int index = 0;
        std::string name;
        Deck slots;
        bool ready = false;
        bool usedToday = false;
        bool inUse = false;
        STORED_FIELDS(index, name, slots, ready, usedToday, inUse)
    };

    explicit WarBattles(Server& server);

    std::vector<DeckStatus> decks(UserId user);
    /// Refuses what the player does not own, or keeps in another deck, and a deck that has fought today.
    void save(UserId user, int index, std::string name, Deck slots);

private:
    struct StoredDeck {
        std::string name;
        Deck slots = Deck(WAR_DECK_SIZE);
        Millis usedOnDay = -1;
        STORED_FIELDS(name, slots, usedOnDay)
    };
    struct Armoury {
        std::vector<StoredDeck> decks = std::vector<StoredDeck>(WAR_DECK_COUNT);
        STORED_FIELDS(decks)
    };

    void enter(const Request& request);
    int targetOf(UserId user);
    void settle(BattleReport& report);
    Value strike(const BattleParticipant& fighter, const TypedObject& context);

    Clans& _clans = feature<Clans>();
    Ladder& _ladder = feature<Ladder>();
    Players& _players = feature<Players>();
    Documents<Armoury> _armouries{db(), "war_decks"};
};

}  // namespace brannoc::localserver
