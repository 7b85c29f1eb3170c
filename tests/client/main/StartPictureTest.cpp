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

}  // namespace
}  // namespace brannoc
