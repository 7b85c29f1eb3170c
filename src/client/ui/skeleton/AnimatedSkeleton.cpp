/*
 * Fetches the skeleton data for the sprite base while the name is intact, then moves the name into
 * its field.
 */
#include "client/ui/skeleton/AnimatedSkeleton.h"

#include "client/ui/skeleton/SkeletonManager.h"

namespace brannoc {

AnimatedSkeleton::AnimatedSkeleton(const std::string& atlasName, std::string skeletonName, AssetStore& assets)
    : SkeletonSprite(SkeletonManager::instance().getSkeletonData(atlasName, skeletonName, assets)),
      _skeletonName(std::move(skeletonName)) {}

}  // namespace brannoc
