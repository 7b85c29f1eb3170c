#include "client/manager/inventory/ChestRewardRules.h"

#include "client/main/LoginConfigs.h"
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
    const Value& type = catalog["chestType"];
    return type.hasValue() ? type.asText() == CHEST_TYPE_LUCKY_PACKET : isLuckyPacketId(chestId);
}

std::vector<RewardRow> rows(const Value& catalog, bool luckyPacket) {
    std::vector<RewardRow> result;
    for (const auto& [key, chanceValue] : catalog["chances"].members()) {
        const double chance = chanceValue.asNumber();
        if (!std::isfinite(chance) || chance <= 0 || !catalog["amounts"].has(key) || !catalog["tolerances"].has(key))
            continue;
        const double amount = catalog["amounts"][key].asNumber();
        const double tolerance = catalog["tolerances"][key].asNumber();
        if (const Value& range = catalog["ranges"][key]; range.hasValue()) {
            result.push_back({key, chance, range["min"].asNumber(), range["max"].asNumber()});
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
    return key == "gem" || key == "coin" || key == "xp" || key == "medal";
}

int timeToGem(double seconds) {
    return std::max(1, floorToInt(std::sqrt(seconds / loginConfigs().gemPerSecond)));
}

}  // namespace brannoc::ChestRewardRules
