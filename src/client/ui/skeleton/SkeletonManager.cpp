/*
 * Answers skeleton data from a cache kept apart for each asset store and keyed by atlas, then
 * skeleton name. A lookup first drops the caches of stores that have ended, then listens for the
 * store's purge on first use, and parses the skeleton's JSON only when no shared copy is held.
 */
#include "client/ui/skeleton/SkeletonManager.h"

#include <stdexcept>

#include "platform/core/MissingContent.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/skeleton/SkeletonReader.h"

namespace brannoc {
namespace {

std::shared_ptr<const SkeletonData> read(const std::string& name, const Value& json, const AssetStore& assets) {
    try {
        return std::make_shared<SkeletonData>(
            readSkeleton(json, [&](const std::string& image) { return assets.texture(image); }));
    } catch (const std::runtime_error& error) {
        // Puts the skeleton's name in front of the reader's message, which alone would not tell
        // which asset failed.
        throw std::runtime_error(concat("Skeleton ", name, ": ", error.what()));
    }
}

}  // namespace

SkeletonManager& SkeletonManager::instance() {
    return service<SkeletonManager>();
}

std::shared_ptr<const SkeletonData> SkeletonManager::getSkeletonData(const std::string& atlasName,
                                                                     const std::string& skeletonName,
                                                                     AssetStore& assets) {
    if (!assets.hasObject(skeletonName)) {
        reportMissingContent("skeleton", skeletonName);
        // This empty skeleton is not cached, so one that the store gains later is found by the
        // next call.
        return read(skeletonName, Value::object(), assets);
    }

    // Has to come before the lookup, or a new store at a dead one's address would inherit its
    // skeletons.
    std::erase_if(_caches, [](const auto& entry) { return !*entry.second.store; });
    Cache& cache = _caches[&assets];
    if (!cache.store) {
        cache.store = assets.lifeToken();
        // The captured reference holds because a std::map never moves its entries, and the
        // subscription lives in the same entry.
        cache.subscription.listen(assets, ASSETS_PURGED, [&cache] { cache.atlases.clear(); });
    }
    // If reading throws, the entry stays null and the next call tries again.
    std::shared_ptr<const SkeletonData>& data = cache.atlases[atlasName][skeletonName];
    if (!data) {
        data = read(skeletonName, assets.object(skeletonName), assets);
    }
    return data;
}

void SkeletonManager::purgeAtlas(const std::string& atlasName) {
    for (auto& [store, cache] : _caches) {
        cache.atlases.erase(atlasName);
    }
}

void SkeletonManager::purgeAssetManager(const AssetStore* assets) {
    _caches.erase(assets);
}

}  // namespace brannoc
