/*
 * Converts rarities from and to their wire names; an unknown name reads as None.
 */
#include "battle/config/Rarity.h"

namespace brannoc::battle {

Rarity parseRarity(std::string_view name) {
    return brannoc::fromWireName<Rarity>(name).value_or(Rarity::None);
}

std::string_view nameOf(Rarity rarity) {
    return brannoc::wireName(rarity);
}

}  // namespace brannoc::battle
