#pragma once

/// The answers that many kinds of widget give their owners.

#include "platform/core/Event.h"

namespace brannoc {

inline constexpr EventType<> SELECT{"select"};
inline constexpr EventType<> CONFIRM{"CONFIRM"};
inline constexpr EventType<> CANCEL{"CANCEL"};

}  // namespace brannoc
