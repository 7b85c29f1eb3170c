#pragma once

#include <string>
#include <string_view>

namespace brannoc {

/// A card's name in the current language, the text of "cartridge_" and its id; none for an empty id, which names no
/// card.
std::string cardName(std::string_view id);

}  // namespace brannoc
