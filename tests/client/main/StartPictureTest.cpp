#include <gtest/gtest.h>

#include <filesystem>

#include "client/main/Main.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"
#include "platform/display/text/TextField.h"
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

const Image* shownPicture() {
    return stage().overlay().findChild<Image>();
}

// The first frame shows the start picture: it waits for no texts, which are read off the loop and taken in at its next
// turn at the earliest.
TEST(StartPicture, IsShownBeforeTheTextsAreRead) {
    TestRuntime test;
    Main::instance().prepareStartPicture();
    Main::instance().start();
    ASSERT_TRUE(shownPicture());
    EXPECT_EQ(shownPicture()->texture().name(), "start_picture");
    EXPECT_EQ(Main::instance().root(), nullptr);
    test.tick();
    EXPECT_NE(Main::instance().root(), nullptr);
    EXPECT_TRUE(shownPicture());
}

// Where the texts cannot be read, the reason stands alone on the screen, as it did before the picture came first.
TEST(StartPicture, GivesWayToWhyTheGameCannotStart) {
    namespace fs = std::filesystem;
    const TemporaryFolder package;
    for (const fs::directory_entry& entry : fs::directory_iterator(defaultPackageFolder())) {
        if (entry.path().filename() != "locale")
            fs::create_directory_symlink(entry.path(), fs::path(package.path()) / entry.path().filename());
    }
    writeFile(joinPath(package.path(), "locale/en.json"), "{ damaged");
    TestRuntime test(DeviceFacts{.packageFolder = package.path()});
    Main::instance().prepareStartPicture();
    Main::instance().start();
    test.tick(2);
    EXPECT_FALSE(shownPicture());
    const TextField* reason = stage().overlay().findChild<TextField>();
    ASSERT_TRUE(reason);
    EXPECT_TRUE(reason->text().starts_with("The game cannot start"));
    EXPECT_EQ(Main::instance().root(), nullptr);
}

}  // namespace
}  // namespace brannoc
