/*
 * Checks how sparkles choose their pictures: presentTextures() filters the wanted names by what
 * the store holds, and showShower() falls back in the same way when it fills an area.
 */
#include "client/ui/general/Sparkles.h"

#include <gtest/gtest.h>

#include "client/ui/theme/ThemedStage.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

// Sparkles are drawn only with pictures that there are: some of the kinds asked for, or else the one that stands in.
TEST(SparklesTest, AKindWithoutItsPictureIsLeftOutAndNoneLeavesTheFallback) {
    const TestRuntime runtime;
    using Names = std::vector<std::string_view>;
    const Names kinds{"sparkle_a", "sparkle_b", "sparkle_c"};
    struct Case {
        Names held;
        Names drawn;
    };
    // The fallback is used only when no wanted kind is held: with sparkle_c and spark, only
    // sparkle_c is drawn. With an empty store its name is still returned.
    for (const Case& each :
         {Case{{"sparkle_a", "sparkle_b", "sparkle_c"}, kinds}, Case{{"sparkle_c", "spark"}, {"sparkle_c"}},
          Case{{"spark"}, {"spark"}}, Case{{}, {"spark"}}}) {
        AssetStore assets;
        for (const std::string_view name : each.held)
            assets.addTexture(std::string(name), Texture::fromBitmap(Bitmap(4, 4)));
        EXPECT_EQ(presentTextures(assets, kinds, "spark"), each.drawn) << each.held.size();
    }
}

struct ShowerTest : testing::Test, ThemedStage {};

TEST_F(ShowerTest, AShowerWithoutItsKindsFallsBackOnItsOne) {
    const auto count = [](const Shower& shower) {
        const Ref<Sprite> area = make<Sprite>();
        showShower(*area, {0, 0, 100, 100}, shower);
        return area->numChildren();
    };
    // The child count tells which pictures were used: three for the prefix that has pictures, one
    // for the fallback, and none where neither is there.
    EXPECT_EQ(count({.config = "sparkle_up", .textures = "particle_upgrade_"}), 3);
    EXPECT_EQ(count({.config = "sparkle_up", .textures = "no_such_sparkle_", .fallback = "particle_spark"}), 1);
    EXPECT_EQ(count({.config = "sparkle_up", .textures = "no_such_sparkle_"}), 0);
}

}  // namespace
}  // namespace brannoc
