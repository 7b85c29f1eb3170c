#include "client/ui/general/Sparkles.h"

#include <gtest/gtest.h>

#include "platform/display/AssetStore.h"
#include "platform/display/Bitmap.h"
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
    for (const Case& each :
         {Case{{"sparkle_a", "sparkle_b", "sparkle_c"}, kinds}, Case{{"sparkle_c", "spark"}, {"sparkle_c"}},
          Case{{"spark"}, {"spark"}}, Case{{}, {"spark"}}}) {
        AssetStore assets;
        for (const std::string_view name : each.held)
            assets.addTexture(std::string(name), Texture::fromBitmap(Bitmap(4, 4)));
        EXPECT_EQ(presentTextures(assets, kinds, "spark"), each.drawn) << each.held.size();
    }
}

}  // namespace
}  // namespace brannoc
