#pragma once

// The shop's configuration as the server last sent it. Its readers share it, and also write into it: the loyalty page,
// and what has sold out since.

#include "platform/core/Value.h"

namespace brannoc {

/// Absent before the first answer.
Value& shopConfig();

}  // namespace brannoc
