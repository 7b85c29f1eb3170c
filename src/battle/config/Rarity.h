#pragma once

#include "protocol/CardRarity.h"

#include <array>
#include <string_view>

namespace brannoc::battle {

inline constexpr std::array COLLECTIBLE_RARITIES{Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};

/// `None` for a name that is no rarity.
Rarity parseRarity(std::string_view name);
/// "common", "rare", "epic", "legendary" or "none".
std::string_view nameOf(Rarity rarity);

}  // namespace brannoc::battle
