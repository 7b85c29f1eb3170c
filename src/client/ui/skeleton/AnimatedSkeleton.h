#pragma once

/// A skeleton of an asset store, ready to show: `make<AnimatedSkeleton>("kesh", "chest1", assets)`.

#include "platform/display/skeleton/SkeletonSprite.h"

namespace brannoc {

class AssetStore;

class AnimatedSkeleton : public SkeletonSprite {
public:
    AnimatedSkeleton(const std::string& atlasName, std::string skeletonName, AssetStore& assets);

    const std::string& skeletonName() const { return _skeletonName; }

private:
    std::string _skeletonName;
};

}  // namespace brannoc
