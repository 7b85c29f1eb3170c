#pragma once

// The topics of support tickets, in the order in which they are offered.

#include <array>
#include <string_view>

namespace brannoc {

inline constexpr std::array<std::string_view, 5> SUPPORT_CATEGORIES{"payment", "account", "bug", "player", "other"};

}  // namespace brannoc
