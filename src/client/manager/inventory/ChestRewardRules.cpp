/*
 * Turns a chest's catalogue into rows of chances and quantities, and rewards into icon names and
 * locale keys. rows() filters and computes the numbers, which quantityText() and chanceText() then
 * format for display. Boosts and wild cards are told apart from other rewards by their own rule
 * files. The gem price for skipping a wait is worked out here too.
 */
#include "client/manager/inventory/ChestRewardRules.h"

#include "client/config/LoginConfigs.h"
#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/util/StringUtil.h"
#include "protocol/ChestCatalog.h"
#include "protocol/Chests.h"
#include "protocol/Rewards.h"

#include <algorithm>
#include <cmath>

namespace brannoc::ChestRewardRules {
namespace {

constexpr int CHANCE_DECIMALS = 4;

bool isInventoryItem(std::string_view key) {
    return ChestBoostRules::rewardId(key) || WildCartridgeRules::rarityForRewardKey(key);
}

}  // namespace

bool isLuckyPacket(const ChestCatalogTables& catalog, int chestId) {
    return catalog.chestType ? *catalog.chestType == CHEST_TYPE_LUCKY_PACKET : isLuckyPacketId(chestId);
}

std::vector<RewardRow> rows(const ChestCatalogTables& catalog, bool luckyPacket) {
    std::vector<RewardRow> result;
    for (const ChestCatalogTables::Entry& entry : catalog.entries) {
        // The finite test is needed beside the comparison, as NaN <= 0 is false. An entry with a
        // range of its own still needs an amount and a tolerance.
        if (!std::isfinite(entry.chance) || entry.chance <= 0 || !entry.amount || !entry.tolerance)
            continue;
        const double amount = *entry.amount;
        const double tolerance = *entry.tolerance;
        if (entry.range) {
            result.push_back({entry.key, entry.chance, entry.range->min, entry.range->max});
        } else {
            // Amount 5 with tolerance 2 gives 3 to 7, but 5 to 7 in a lucky packet. Amount 2 with
            // tolerance 3 starts at 0, not at -1.
            result.push_back({entry.key, entry.chance, luckyPacket ? amount : std::max(0.0, amount - tolerance),
                              amount + tolerance});
        }
    }
    return result;
}

std::string quantityText(const RewardRow& row) {
    return StringUtil::getLocalDigits(row.min == row.max ? concat(row.min) : concat(row.min, " ~ ", row.max));
}

std::string chanceText(double chance) {
    std::string text = fixedText(chance * 100, CHANCE_DECIMALS);
    // The decimals keep the zeros of whole numbers from being stripped: 0.5 becomes "50.0000",
    // then "50." and "50".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    // A chance of 0.0000001 rounds to "0", which would read as impossible, so it shows as below
    // the smallest step.
    return StringUtil::formatPercent(chance > 0 && text == "0" ? "<0.0001" : text);
}

std::string iconName(std::string_view key) {
    return concat(isInventoryItem(key) ? "icon_" : "catalog_icon_", key);
}

std::string nameKey(std::string_view key) {
    const bool isOwnKey = isCurrency(key) || isInventoryItem(key) || battle::parseRarity(key) != battle::Rarity::None;
    return concat(isOwnKey ? "" : "cartridge_", key);
}

bool isCurrency(std::string_view key) {
    return key == REWARD_GEM || key == REWARD_COIN || key == REWARD_XP || key == REWARD_MEDAL;
}

int timeToGem(double seconds) {
    // The price grows with the square root, so four times the wait costs twice as much: at a rate
    // of 25, 2500 seconds cost 10 gems and 10,000 cost 20. It is at least 1.
    return std::max(1, floorToInt(std::sqrt(seconds / loginConfigs().gemPerSecond)));
}

}  // namespace brannoc::ChestRewardRules
