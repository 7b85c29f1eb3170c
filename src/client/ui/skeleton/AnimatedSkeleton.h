#pragma once

/// A skeleton of an asset store, ready to show: `make<AnimatedSkeleton>("kesh", "chest1", assets)`.

#include "platform/core/Value.h"
#include "platform/display/skeleton/SkeletonSprite.h"

namespace brannoc {

class AssetStore;

class AnimatedSkeleton : public SkeletonSprite {
public:
    AnimatedSkeleton(const std::string& atlasName, std::string skeletonName, AssetStore& assets);

    const std::string& skeletonName() const { return _skeletonName; }
    /// For views to tag the instance, for example with the slot that a chest stands for.
    Value& data() { return _data; }

private:
    std::string _skeletonName;
    Value _data = Value::object();
};

}  // namespace brannoc
