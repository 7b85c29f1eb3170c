#pragma once

/// The words that the views of the inventory share.

#include <string>
#include <string_view>

namespace brannoc::InventoryTexts {

/// The text of "inventory_" and the key.
std::string t(std::string_view key);
/// A reason code of the rules, the model or the server, for the player. Empty for none.
std::string explain(std::string_view reason);
/// Of a boost or a stock of wild cards.
std::string itemName(std::string_view id);
/// "×3", or "--" for none.
std::string availableCount(std::string_view id);
/// How the pending operation is doing; empty without one.
std::string progress();
/// That, or else why the last one failed.
std::string status();

}  // namespace brannoc::InventoryTexts
