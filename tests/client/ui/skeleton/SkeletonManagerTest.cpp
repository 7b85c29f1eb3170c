/*
 * Checks how long the manager keeps handing out the same skeleton data, by asking for one skeleton
 * through different stores and atlases and comparing the results before and after each purge. It
 * also checks that a skeleton absent from its store is reported as missing content and measures
 * zero wide.
 */
#include "client/ui/skeleton/SkeletonManager.h"

#include <gtest/gtest.h>

#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "platform/core/Json.h"
#include "platform/core/MissingContent.h"
#include "platform/display/AssetStore.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

class SkeletonManagerTest : public testing::Test, public TestRuntime, public Owner {
protected:
    SkeletonManagerTest() {
        // Both stores hold the same name with the same content, so data that differs between them
        // can only come from the store being part of the key.
        for (AssetStore* store : {&lobby, &battle}) {
            store->addObject("chest", parseJson(R"({"size": [20, 10]})"));
        }
    }

    static auto dataOf(const std::string& atlas, AssetStore& store) {
        return SkeletonManager::instance().getSkeletonData(atlas, "chest", store);
    }

    AssetStore lobby;
    AssetStore battle;
};

TEST_F(SkeletonManagerTest, SharesDataPerStoreAndAtlasUntilAPurge) {
    const auto kesh = dataOf("kesh", lobby);
    const auto core = dataOf("core", battle);
    EXPECT_EQ(dataOf("kesh", lobby), kesh);
    EXPECT_NE(dataOf("kesh", battle), kesh);

    SkeletonManager::instance().purgeAtlas("core");
    EXPECT_NE(dataOf("core", battle), core);
    EXPECT_EQ(dataOf("kesh", lobby), kesh);

    const auto coreAgain = dataOf("core", battle);
    // A null store matches nothing: the data cached for battle must survive this call and go only
    // with the next one.
    SkeletonManager::instance().purgeAssetManager(nullptr);
    EXPECT_EQ(dataOf("core", battle), coreAgain);
    SkeletonManager::instance().purgeAssetManager(&battle);
    EXPECT_NE(dataOf("core", battle), coreAgain);
    EXPECT_EQ(dataOf("kesh", lobby), kesh);

    const auto madeBefore = make<AnimatedSkeleton>("kesh", "chest", lobby);
    lobby.purge();
    lobby.addObject("chest", parseJson(R"({"size": [99, 10]})"));
    // Purging the store must also drop the data built from it. Otherwise this lookup would still
    // give the old width of 20, while the skeleton made earlier keeps its 20.
    EXPECT_EQ(dataOf("kesh", lobby)->width, 99);
    EXPECT_EQ(madeBefore->width(), 20);
}

TEST_F(SkeletonManagerTest, AMissingSkeletonIsReportedAndDrawsNothing) {
    std::string missing;
    listen(runtime(), CONTENT_MISSING, [&](const MissingContent& content) { missing = content.name; });
    EXPECT_EQ(make<AnimatedSkeleton>("kesh", "chest999", lobby)->width(), 0);
    EXPECT_EQ(missing, "chest999");
}

}  // namespace
}  // namespace brannoc
