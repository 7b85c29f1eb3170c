#include <gtest/gtest.h>

#include "client/main/Main.h"
#include "platform/core/Runtime.h"
#include "platform/display/AssetStore.h"
#include "platform/display/TexturePage.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

const Bitmap& pixelsOf(const Texture& texture) {
    return std::get<Bitmap>(texture.region().page->source());
}

TEST(StartPicture, DecodedOffTheLoopItIsThePictureThatTheAssetStoreReads) {
    const TestRuntime test;
    constexpr std::string_view PICTURE = "asset/images/start_picture.png";
    const Texture decoded = decodeStartPicture(Runtime::current().packagePath(PICTURE)).get();
    ASSERT_TRUE(decoded);
    AssetStore store;
    store.loadNow(PICTURE);
    const Texture& read = store.texture("start_picture");
    EXPECT_EQ(decoded.name(), read.name());
    EXPECT_EQ(pixelsOf(decoded).pixels, pixelsOf(read).pixels);

    EXPECT_FALSE(decodeStartPicture(Runtime::current().packagePath("asset/kesh/arenas.json")).get());
    EXPECT_ANY_THROW(decodeStartPicture(Runtime::current().packagePath("asset/images/missing.png")).get());
}

// The splash shows the start picture in place of its own page on a plain screen, so the two must be one picture.
TEST(StartPicture, IsTheBuiltInSplashAtItsPlainSize) {
    const TestRuntime test;
    const Texture start = decodeStartPicture(Runtime::current().packagePath("asset/images/start_picture.png")).get();
    AssetStore store;
    store.loadNow("asset/crucial");
    const Texture& splash = store.texture("splash_screen");
    ASSERT_TRUE(start);
    ASSERT_TRUE(splash);
    EXPECT_EQ(start.width(), splash.width());
    EXPECT_EQ(start.height(), splash.height());
    const auto& load = std::get<TexturePage::Loader>(splash.region().page->source());
    const Bitmap own = load(false).rest();
    EXPECT_EQ(pixelsOf(start).pixels, own.pixels);
}

}  // namespace
}  // namespace brannoc
