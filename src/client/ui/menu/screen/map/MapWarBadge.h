#pragma once

#include <string>

namespace brannoc {

/// The texture of the dock's mark for a running war, or "". It asks for a snapshot, at most once a minute, when the one
/// that is held cannot tell.
std::string mapWarBadge();

}  // namespace brannoc
