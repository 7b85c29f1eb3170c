#pragma once

/// The skeletons of chests.

#include "client/ui/skeleton/AnimatedSkeleton.h"

namespace brannoc {

/// Shut, still, untouchable, and with its centre at its origin.
Ref<AnimatedSkeleton> makeChestArt(int chestId);

}  // namespace brannoc
