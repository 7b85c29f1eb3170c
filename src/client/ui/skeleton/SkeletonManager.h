#pragma once

/// Reads each skeleton of an asset store once, and keeps it until the store or its atlas is purged.

#include <map>
#include <memory>
#include <string>

#include "platform/core/Owner.h"

namespace brannoc {

class AssetStore;
struct SkeletonData;

class SkeletonManager final {
public:
    static SkeletonManager& instance();

    /// A skeleton that the store lacks is reported as missing content, and is empty.
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& atlasName, const std::string& skeletonName,
                                                        AssetStore& assets);

    /// Skeletons that were made before a purge keep their data.
    void purgeAtlas(const std::string& atlasName);
    /// Forgets all that was read from the store, which also happens by itself when the store is purged. Nothing
    /// happens without a store.
    void purgeAssetManager(const AssetStore* assets);

private:
    struct Cache {
        /// Tells a store from a later one at the same address.
        LifeToken store;
        Owner subscription;
        std::map<std::string, std::map<std::string, std::shared_ptr<const SkeletonData>>> atlases;
    };

    std::map<const AssetStore*, Cache> _caches;
};

}  // namespace brannoc
