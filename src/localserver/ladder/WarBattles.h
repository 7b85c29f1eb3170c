#pragma once

// War decks, each good for one battle a day, and those battles, for a sector of the map: against a player of another
// clan who is looking for one at the same time, or else against a bot. A battle that ends while the war is closed
// counts once it opens again, or when the season ends, whichever comes first.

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

    /// A battle has changed this sector for the player's clan.
    Hook<UserId, int /*sector*/> struck;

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
    /// What one player's battle earned, before it is set against the board.
    struct Strike {
        UserId user = 0;
        ClanId clan = 0;
        int season = 0;
        int sector = sector::NONE;
        int points = 0;
        std::string token;
        STORED_FIELDS(user, clan, season, sector, points, token)
    };
    struct HeldStrikes {
        std::vector<Strike> strikes;
        STORED_FIELDS(strikes)
    };

    /// Someone who waits for an opponent, with what they will fight with and for.
    struct Volunteer {
        int deck = 0;
        ClanId clan = 0;
        int target = sector::NONE;
        bool training = false;
        Millis since = 0;
    };

    void enter(const Request& request);
    void pairUp();
    void startBattle(const std::vector<UserId>& people);
    /// A battle's context holds each fighter's deck, clan and target under their own keys.
    static std::string contextKey(std::string_view key, UserId user);
    int targetOf(UserId user);
    void settle(BattleReport& report);
    int pointsOf(const BattleParticipant& fighter);
    /// What the strike earned its player, told to the player by the reservation.
    static KeshMapImpact told(KeshMapImpact impact, const Strike& strike);
    KeshMapImpact resolve(const Strike& strike);
    /// Counts the battles that ended while the war was closed, and tells their players.
    void resolveHeld();
    void resolveHeldIfOpen();

    Clans& _clans = feature<Clans>();
    Ladder& _ladder = feature<Ladder>();
    Players& _players = feature<Players>();
    Documents<Armoury> _armouries{db(), "war_decks"};
    Documents<HeldStrikes> _held{db(), "war_held_strikes"};
    std::map<UserId, Volunteer> _volunteers;
};

}  // namespace brannoc::localserver
