#pragma once

/// The skeletons of chests.

#include "client/ui/skeleton/AnimatedSkeleton.h"

namespace brannoc {

/// Shut, still, untouchable, and with its centre at its origin. A chest that the lobby's pictures lack looks like
/// the first.
Ref<AnimatedSkeleton> makeChestArt(int chestId);

}  // namespace brannoc
