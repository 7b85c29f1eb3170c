/*
 * Checks that an image pool hands returned images out again, makes more when it is empty and, when
 * destroyed, touches only those it holds.
 */
#include "client/ui/general/ImagePool.h"

#include <gtest/gtest.h>

#include "platform/display/AssetStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

TEST(ImagePoolTest, ReusesImagesGrowsWhenDryAndLeavesLentOnesAlone) {
    const TestRuntime runtime;
    AssetStore assets;
    assets.addTexture("dot", Texture::fromBitmap(Bitmap(4, 4)));
    // Made with one image, so the second getParticle() has to create another; at destroy() only
    // extra is back in the pool and loses its parent.
    ImagePool pool(1, {"dot"}, assets);
    const Ref<Sprite> view = make<Sprite>();
    const Ref<Image> lent = view->addChild(pool.getParticle());
    const Ref<Image> extra = view->addChild(pool.getParticle());
    EXPECT_EQ(extra->width(), 4);

    pool.returnParticle(extra);
    EXPECT_EQ(pool.getParticle().get(), extra.get());
    pool.returnParticle(extra);
    pool.destroy();
    EXPECT_EQ(extra->parent(), nullptr);
    EXPECT_EQ(lent->parent(), view.get());
}

}  // namespace
}  // namespace brannoc
