#pragma once

/// Finds out what machine the game is running on.

#include "platform/core/DeviceFacts.h"

namespace brannoc {

/// With the default data and package folders. Whatever cannot be found out keeps its default.
DeviceFacts detectDevice();

}  // namespace brannoc
