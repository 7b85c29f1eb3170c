#pragma once

// How a tag that a player typed, or that the server sent without its "#", is read, for players and clans alike.

#include <string>
#include <string_view>

namespace brannoc {

/// With a "#" in front, unless it is empty.
std::string normalizeTag(std::string_view tag);
/// What a player typed to find a player or a clan. A tag, written in capitals and digits with or without its "#", is
/// read with ASCII digits, so that one typed in local digits is still found; a name keeps its digits as typed.
std::string nameOrTag(std::string_view typed);

}  // namespace brannoc
