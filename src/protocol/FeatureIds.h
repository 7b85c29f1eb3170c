#pragma once

// The ids of the challenge's and the battle pass's records, which travel as JSON numbers.

#include <cstdint>

namespace brannoc {

/// The largest whole number that a JSON number holds exactly, and so the largest id of either feature.
inline constexpr std::int64_t MAX_FEATURE_ID = 9'007'199'254'740'991;

}  // namespace brannoc
