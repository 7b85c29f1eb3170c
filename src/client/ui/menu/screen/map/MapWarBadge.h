#pragma once

#include <cstdint>
#include <string>

namespace brannoc {

/// The texture of the dock's mark for a running war, or "". It asks for a snapshot, at most once a minute, when the one
/// that is held cannot tell. Each dock keeps its own copy, and so its own minute.
class MapWarBadge {
public:
    std::string operator()();

private:
    std::int64_t _nextRequestMs = 0;
};

}  // namespace brannoc
