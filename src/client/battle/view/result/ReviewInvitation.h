#pragma once

/// Asks for a store review after the second real win, once for each Android installation, and for feedback when that
/// is declined. Builds whose store has a review flow of its own leave the asking to that; desktops are never asked.

#include "platform/display/Sprite.h"

namespace brannoc {

/// The last training battle has been passed.
bool hasFinishedTraining();

/// Counts a win, and may show the invitation. Its feedback panel opens on `host`, and ends with it.
void offerReviewAfterWin(Sprite& host);

}  // namespace brannoc
