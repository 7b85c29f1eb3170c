#pragma once

// What a price is paid in, as the shop, the pass, the inbox and the wild cards name it.

#include "protocol/WireNames.h"

#include <optional>

namespace brannoc {

inline constexpr char CURRENCY_COIN[] = "coin";
inline constexpr char CURRENCY_GEM[] = "gem";

/// What the game's own prices are paid in: the wallet's coins and gems, and the wild cards of each rarity that is
/// collected. A price keeps its currency as a `WireWord`, for the shop's money is outside the set and is shown as its
/// own word.
enum class Currency { Coin, Gem, WildCommon, WildRare, WildEpic, WildLegendary };
template <>
struct WireNames<Currency> {
    static constexpr auto NAMES = wireTable<Currency::WildLegendary>(CURRENCY_COIN, CURRENCY_GEM, "wild_common",
                                                                     "wild_rare", "wild_epic", "wild_legendary");
};
constexpr bool isWalletCurrency(std::optional<Currency> currency) {
    return currency == Currency::Coin || currency == Currency::Gem;
}

}  // namespace brannoc
