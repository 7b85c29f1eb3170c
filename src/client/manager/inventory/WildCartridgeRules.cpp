/*
 * Turns rarities into reward keys and back, and works out how many wild cards a card can take.
 */
#include "client/manager/inventory/WildCartridgeRules.h"

#include "battle/config/GameConfig.h"
#include "client/config/LoginConfigs.h"
#include "platform/core/Text.h"
#include "protocol/Rewards.h"

#include <algorithm>

namespace brannoc::WildCartridgeRules {

std::string rewardKey(battle::Rarity rarity) {
    return concat(WILD_REWARD_PREFIX, nameOf(rarity));
}

std::optional<battle::Rarity> rarityForRewardKey(std::string_view key) {
    for (const battle::Rarity rarity : battle::COLLECTIBLE_RARITIES) {
        if (key == rewardKey(rarity))
            return rarity;
    }
    return std::nullopt;
}

int requiredCards(battle::Rarity rarity, int level) {
    const battle::UpgradesConfig& upgrades = gameConfig().upgrades();
    // The config is asked only for levels that have a next one.
    return level >= 1 && level < upgrades.maxCartridgeLevel() ? upgrades.requiredCartridges(rarity, level) : 0;
}

int conversionAmount(int balance, int required, int collected) {
    // A balance of 5 with 20 required and 17 collected gives 3; with 25 collected the negative gap
    // becomes 0.
    return std::max(0, std::min(balance, required - collected));
}

}  // namespace brannoc::WildCartridgeRules
