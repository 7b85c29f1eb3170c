#pragma once

// Makes up bots that are a fair match for the people they meet.

#include <map>

#include "battle/config/Rarity.h"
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
    /// Brings the teams up to their sizes with bots like the average of those seated. A bot's hull and turret are
    /// never painted as those of a person that it fights, so that a glance at its body tells the foe.
    void fill(std::vector<std::vector<Seat>>& teams, const std::vector<int>& sizes);

private:
    /// The cards of this kind that a player of these medals could own: those of their arena and below, but of no
    /// rarity that players seldom have before some medals more.
    std::vector<std::string> unlocked(battle::CardKind kind, int medals) const;
    std::vector<battle::WeaponChoice> buildDeck(int medals, int level);
    battle::PartChoice pickPart(battle::CardKind kind, int medals, int level);
    /// Another skin of the same part for each part that one of the opponents wears alike, while the part has one.
    void dressUnlike(battle::TankParts& tank, const std::vector<const battle::TankParts*>& opponents) const;

    const battle::GameConfig& _config;
    Random& _random;
    int _masterMedals;
    double _skinChance;  ///< for each part, so that they seldom look like a newcomer's own tank
    std::vector<std::string> _names;
    int _heroMedals;                              ///< from which bots have heroes
    std::map<battle::Rarity, int> _rarityMedals;  ///< from which bots play cards of a rarity
    std::size_t _recruited = 0;
};

}  // namespace brannoc::localserver
