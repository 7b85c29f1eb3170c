#pragma once

/// Finds out what machine the game is running on.

#include "platform/core/DeviceFacts.h"

namespace brannoc {

/// With the default data and package folders. Whatever cannot be found out keeps its default. The screen is found out
/// by `detectScreen` once a window has opened: connecting to the display for it alone, and again for the window, would
/// hold up the first frame by as long as the window's own connection takes.
DeviceFacts detectDevice();

/// The screen's size and density, while the display is open, as a window keeps it; otherwise nothing changes.
void detectScreen(DeviceFacts& facts);

}  // namespace brannoc
