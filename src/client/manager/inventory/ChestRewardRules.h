#pragma once

// A chest's catalogue as the player reads it, and the price of not waiting for one.

#include <string>
#include <string_view>
#include <vector>

namespace brannoc {

struct ChestCatalogTables;

struct RewardRow {
    /// A reward key, or a rarity for any cards of it.
    std::string id;
    double chance = 0;
    double min = 0;
    double max = 0;
};

namespace ChestRewardRules {

/// The catalogue's type decides, and without one the kind of chest.
bool isLuckyPacket(const ChestCatalogTables& catalog, int chestId);
/// In the catalogue's order, of the rewards that have a chance, an amount and a tolerance.
std::vector<RewardRow> rows(const ChestCatalogTables& catalog, bool luckyPacket);

/// "3 ~ 7" and "12.5%", in local digits.
std::string quantityText(const RewardRow& row);
std::string chanceText(double chance);
std::string iconName(std::string_view key);
/// The locale key of a reward's name.
std::string nameKey(std::string_view key);
bool isCurrency(std::string_view key);

/// By the rate of the login. The inventory's own price holds wherever it names one.
int timeToGem(double seconds);

}  // namespace ChestRewardRules
}  // namespace brannoc
