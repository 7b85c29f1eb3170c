#pragma once

// How many wild cards go into a card. The server decides; views use this to show amounts and enable buttons.

#include "battle/config/Rarity.h"

#include <optional>
#include <string>

namespace brannoc::WildCartridgeRules {

/// "wild_epic", which is also the item's id and the key of its name.
std::string rewardKey(battle::Rarity rarity);
std::optional<battle::Rarity> rarityForRewardKey(std::string_view key);

/// The copies that the next level takes; 0 at the top level.
int requiredCards(battle::Rarity rarity, int level);
/// What is missing for the next level, as far as the balance reaches.
int conversionAmount(int balance, int required, int collected);

}  // namespace brannoc::WildCartridgeRules
