/*
 * Loads the packaged asset folders in two pairs and reads their JSON by its shape: an object with
 * slots as a skeleton, one with a lifespan as an emitter. Content reported missing along the way
 * fails the test through the listener.
 */
#include <gtest/gtest.h>

#include "client/ui/skeleton/SkeletonManager.h"
#include "platform/core/Files.h"
#include "platform/core/MissingContent.h"
#include "platform/display/AssetStore.h"
#include "platform/display/particles/ParticleConfig.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

void checkAnimation(const std::string& name, AssetStore& store) {
    SCOPED_TRACE(name);
    const Value& json = store.object(name);
    if (json.has("slots")) {
        EXPECT_NO_THROW(SkeletonManager::instance().getSkeletonData("", name, store));
    } else if (json.has("lifespan")) {
        EXPECT_NO_THROW(ParticleConfig::read(json));
    }
}

TEST(PackagedAnimationsTest, EverySkeletonAndEmitterIsWellFormedAndHasItsPictures) {
    TestRuntime game;
    Owner listener;
    listener.listen(game.runtime(), CONTENT_MISSING,
                    [](const MissingContent& content) { ADD_FAILURE() << "Missing " << content.name; });
    for (const auto& folders : {std::array{"asset/crucial", "asset/kesh"}, std::array{"asset/core", "asset/terrain"}}) {
        // Each pair gets its own store, so a name found only in the other pair cannot satisfy a
        // lookup.
        AssetStore store;
        for (const char* folder : folders) {
            store.loadNow(folder);
        }
        for (const char* folder : folders) {
            for (const std::string& file : listFolder(game.runtime().packagePath(folder))) {
                // "spark.json" gives "spark"; without ".json", rfind returns npos and substr keeps
                // the whole name.
                checkAnimation(file.substr(0, file.rfind(".json")), store);
            }
        }
    }
}

}  // namespace
}  // namespace brannoc
