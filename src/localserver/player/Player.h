#pragma once

// What a player owns and has equipped.

#include "battle/config/Rarity.h"
#include "localserver/storage/Stored.h"

namespace brannoc::localserver {

inline constexpr char DEFAULT_SKIN[] = "default";
inline constexpr std::size_t DECK_COUNT = 4;
inline constexpr std::size_t DECK_SIZE = 6;

struct OwnedCard {
    int level = 1;
    int copies = 0;  // toward the next level
    std::vector<std::string> skins{DEFAULT_SKIN};
    std::string skin = DEFAULT_SKIN;
    STORED_FIELDS(level, copies, skins, skin)
};

using Deck = std::vector<std::string>;

struct Player {
    const Deck& deck() const { return decks.at(static_cast<std::size_t>(selectedDeck)); }
    /// A level-1 card for one that is not owned, such as the empty hero seat.
    OwnedCard card(const std::string& id) const { return cards.contains(id) ? cards.at(id) : OwnedCard(); }
    int wildCardsOf(battle::Rarity rarity) const;

    int gems = 0;
    int coins = 0;
    int xp = 0;
    int medals = 0;
    int mostMedals = 0;
    int battles = 0;  // all but the tutorial's
    int wins = 0;
    std::map<std::string, OwnedCard> cards;
    std::map<std::string, int> wildCards;  // by the rarity's name
    std::int64_t wildRevision = 1;
    std::vector<Deck> decks;
    int selectedDeck = 0;
    std::vector<std::string> tank;  // base, cannon, hero
    std::vector<std::string> emotes;
    STORED_FIELDS(gems, coins, xp, medals, mostMedals, battles, wins, cards, wildCards, wildRevision, decks,
                  selectedDeck, tank, emotes)
};

}  // namespace brannoc::localserver
