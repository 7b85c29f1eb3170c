#pragma once

// What each kind of chest may hold (data/chests.json), and the roll that decides what one does hold.

#include "localserver/player/Players.h"

namespace brannoc {
struct ChestCatalogTables;
}  // namespace brannoc

namespace brannoc::localserver {

struct ChestKind {
    int id = 0;
    /// A later arena's chest holds more, and that arena's cards.
    int arena = 1;
    /// 1 to 6 for a daily chest that has one.
    int grade = 0;
    STORED_FIELDS(id, arena, grade)
};

struct Loot {
    /// In the order in which they are revealed. Cards that were paid out in coins are not among them.
    Rewards rewards;
    std::vector<CardConversion> conversions;
};

class ChestLoot final : public Feature {
public:
    explicit ChestLoot(Server& server) : Feature(server) {}

    bool exists(int chestId) const { return definition(chestId).isObject(); }
    int unlockSeconds(int chestId) const { return definition(chestId)["unlockSeconds"].intOr(0); }

    ChestCatalogTables catalog(const ChestKind& kind) const;

    /// Grants nothing. With a holder, each rarity that the chest brings goes first to a card of it that they have never
    /// had, while there is one, so that a newcomer soon meets every card of their arena.
    Rewards roll(const ChestKind& kind, const Player* holder = nullptr);
    /// Rolls and grants, for a chest that never stands in a slot.
    Loot open(UserId user, const ChestKind& kind);

private:
    struct Line {
        std::string key;
        double chance = 0;
        int amount = 0;
        int tolerance = 0;
    };

    const Value& definition(int chestId) const { return data("chests")["kinds"][concat(chestId)]; }
    std::vector<Line> lines(const ChestKind& kind) const;
    const Line& drawOne(const std::vector<Line>& lines);
    void deal(Rewards& rewards, const std::string& key, int amount, const ChestKind& kind, const Player* holder);
    std::vector<std::string> cardPool(battle::Rarity rarity, int arena) const;

    Players& _players = feature<Players>();
};

}  // namespace brannoc::localserver
