#include "battle/config/Rarity.h"

#include "battle/util/NameTable.h"

namespace brannoc::battle {
namespace {

constexpr Named<Rarity> RARITIES[] = {
    {Rarity::None, "none"}, {Rarity::Common, "common"},       {Rarity::Rare, "rare"},
    {Rarity::Epic, "epic"}, {Rarity::Legendary, "legendary"},
};

}  // namespace

Rarity parseRarity(std::string_view name) {
    return valueNamed(RARITIES, name, Rarity::None);
}

std::string_view nameOf(Rarity rarity) {
    return nameIn(RARITIES, rarity);
}

}  // namespace brannoc::battle
