#include "client/manager/inventory/ChestRewardRules.h"

#include "client/config/LoginConfigs.h"
#include "client/manager/inventory/ChestBoostRules.h"
#include "client/manager/inventory/WildCartridgeRules.h"
#include "client/util/StringUtil.h"

#include <algorithm>
#include <cmath>

namespace brannoc::ChestRewardRules {
namespace {

constexpr int CHANCE_DECIMALS = 4;

bool isInventoryItem(std::string_view key) {
    return ChestBoostRules::rewardId(key) || WildCartridgeRules::rarityForRewardKey(key);
}

}  // namespace

bool isLuckyPacket(const Value& catalog, int chestId) {
    const Value& type = catalog[CATALOG_CHEST_TYPE];
    return type.hasValue() ? type.asText() == CHEST_TYPE_LUCKY_PACKET : isLuckyPacketId(chestId);
}

std::vector<RewardRow> rows(const Value& catalog, bool luckyPacket) {
    std::vector<RewardRow> result;
    for (const auto& [key, chanceValue] : catalog[CATALOG_CHANCES].members()) {
        const double chance = chanceValue.asNumber();
        if (!std::isfinite(chance) || chance <= 0 || !catalog[CATALOG_AMOUNTS].has(key) ||
            !catalog[CATALOG_TOLERANCES].has(key))
            continue;
        const double amount = catalog[CATALOG_AMOUNTS][key].asNumber();
        const double tolerance = catalog[CATALOG_TOLERANCES][key].asNumber();
        if (const Value& range = catalog[CATALOG_RANGES][key]; range.hasValue()) {
            result.push_back({key, chance, range[CATALOG_RANGE_MIN].asNumber(), range[CATALOG_RANGE_MAX].asNumber()});
        } else {
            result.push_back(
                {key, chance, luckyPacket ? amount : std::max(0.0, amount - tolerance), amount + tolerance});
        }
    }
    return result;
}

std::string quantityText(const RewardRow& row) {
    return StringUtil::getLocalDigits(row.min == row.max ? concat(row.min) : concat(row.min, " ~ ", row.max));
}

std::string chanceText(double chance) {
    std::string text = fixedText(chance * 100, CHANCE_DECIMALS);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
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
    return std::max(1, floorToInt(std::sqrt(seconds / loginConfigs().gemPerSecond)));
}

}  // namespace brannoc::ChestRewardRules
