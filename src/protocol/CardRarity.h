#pragma once

// How rare a card is, by its names on the wire and in the game's data. The set is the battle's own, and the protocol's
// records name it as the battle does.

#include "protocol/WireNames.h"

namespace brannoc {
namespace battle {

/// `None` marks the empty weapon and the empty hero seat, which nobody collects.
enum class Rarity { None, Common, Rare, Epic, Legendary };

}  // namespace battle

template <>
struct WireNames<battle::Rarity> {
    using enum battle::Rarity;
    static constexpr auto NAMES = wireTable<Legendary>("none", "common", "rare", "epic", "legendary");
};

}  // namespace brannoc
