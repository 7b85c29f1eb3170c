#pragma once

// Makes up bots that are a fair match for the people they meet.

#include "localserver/battle/BattlePlan.h"

namespace brannoc {
class Random;
class Value;
}  // namespace brannoc

namespace brannoc::battle {
class GameConfig;
enum class CardKind;
}  // namespace brannoc::battle

namespace brannoc::localserver {

class BotRoster {
public:
    /// `document` is data/bots.json.
    BotRoster(const battle::GameConfig& config, const Value& document, Random& random);

    double skillAt(int medals) const;
    /// A bot with the cards of those medals' arena, at that level. Its id is -1 for the first, -2 for the next.
    Seat recruit(int medals, int level);
    /// Brings the teams up to their sizes with bots like the average of those seated.
    void fill(std::vector<std::vector<Seat>>& teams, const std::vector<int>& sizes);

private:
    std::vector<std::string> unlocked(battle::CardKind kind, int arena) const;
    std::vector<battle::WeaponChoice> buildDeck(int arena, int level);
    battle::PartChoice pickPart(battle::CardKind kind, int arena, int level);

    const battle::GameConfig& _config;
    Random& _random;
    int _masterMedals;
    double _skinChance;  ///< for each part, so that they seldom look like a newcomer's own tank
    std::vector<std::string> _names;
    std::size_t _recruited = 0;
};

}  // namespace brannoc::localserver
