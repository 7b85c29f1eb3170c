#pragma once

#include <array>
#include <string_view>

namespace brannoc::battle {

/// How rare a card is. `None` marks the empty weapon and the empty hero seat, which nobody collects.
enum class Rarity { None, Common, Rare, Epic, Legendary };

inline constexpr std::array COLLECTIBLE_RARITIES{Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary};

/// `None` for a name that is no rarity.
Rarity parseRarity(std::string_view name);
/// "common", "rare", "epic", "legendary" or "none".
std::string_view nameOf(Rarity rarity);

}  // namespace brannoc::battle
