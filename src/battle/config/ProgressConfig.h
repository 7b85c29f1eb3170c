#pragma once

#include <string>
#include <vector>

namespace brannoc {
class Value;
}

namespace brannoc::battle {

enum class GiftType { Unknown, Coin, Gem, Chest, Choice };

/// A gift on the medal path. Its threshold identifies it.
struct MedalPathGift {
    int medal = 0;
    GiftType type = GiftType::Unknown;
    int amount = 0;  ///< of coins or gems
    int chestID = 0;
    std::vector<std::string> items;  ///< the cards to choose between
    int quantity = 0;                ///< copies of the chosen card
};

struct LeaderReward {
    GiftType type = GiftType::Unknown;
    int chestID = 0;
};

struct LeaderboardConfig {
    double promotionRatio = 0;
    double demotionRatio = 0;
    std::vector<LeaderReward> leaderRewards;  ///< from the first rank down
};

/// Player levels, arenas, the medal path and the leagues' zones. Levels and arenas count from 1.
struct ProgressConfig {
    explicit ProgressConfig(const Value& document);

    std::vector<int> levelXPs;     ///< entry i is the XP at which level i + 1 begins
    std::vector<int> arenaMedals;  ///< arena n spans the entries n - 1 to n
    std::vector<MedalPathGift> medalPath;
    LeaderboardConfig leaderboardConfig;

    int getLevelForXp(int xp) const;
    /// The XP at which the level of this XP begins and ends; both are the last threshold at the top level.
    int getLevelXPMin(int xp) const;
    int getLevelXPMax(int xp) const;

    int getMaxArena() const;
    int capArena(int arena) const;
    int getArenaForMedal(int medal) const;
};

}  // namespace brannoc::battle
