#pragma once

// The wild cards' balances, which the pass's receipts carry as well as the answers that carry the wild cards
// (WildCards.h).

#include <functional>
#include <map>
#include <string>

namespace brannoc {

/// The balance of each rarity, by the rarity's name.
using WildBalances = std::map<std::string, int, std::less<>>;

}  // namespace brannoc
