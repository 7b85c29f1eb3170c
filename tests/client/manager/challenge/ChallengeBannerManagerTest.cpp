/*
 * Covers the banner cache from folder name to drawn picture: which names are accepted, what
 * storing a banner removes, how a cached file is found and decoded, and how an image's size is
 * checked from its first bytes. The tests write cache files themselves, so they depend on the
 * folder layout and on the way file names are built.
 */
#include "client/manager/challenge/ChallengeBannerManager.h"

#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TexturePage.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace brannoc {
namespace {

using namespace std::string_literals;

TEST(ChallengeBannerManagerTest, ACacheFolderIsOneSimpleName) {
    TestRuntime runtime;
    EXPECT_NO_THROW(ChallengeBannerManager("liveops-backgrounds", true));
    // Each name fails for its own reason: empty, a step upwards, a capital letter, a nested path,
    // a digit.
    for (const char* folder : {"", "../banners", "Banners", "banners/x", "banners2"})
        EXPECT_THROW(ChallengeBannerManager{folder}, std::invalid_argument) << folder;
}

// Only the banner just stored stays, and a banner that cannot take the place of the cached file says why.
TEST(ChallengeBannerManagerTest, AStoredBannerIsTheOnlyOneLeft) {
    TestRuntime runtime;
    const std::string folder = Runtime::current().cachePath("liveops/challenge-banners");
    const std::string kept(32, 'a');
    const std::string older(32, 'b');
    const std::string blocked(32, 'c');
    // The older banner's .img and .download files must both go, while a file with another ending
    // is left alone.
    for (const std::string& name : {older + ".img", older + ".download", std::string("notes.txt")})
        writeFile(joinPath(folder, name), "old");
    EXPECT_EQ(storeBanner(folder, kept, "new"), "");
    EXPECT_EQ(listFolder(folder), (std::vector<std::string>{kept + ".img", "notes.txt"}));
    EXPECT_EQ(readFile(joinPath(folder, kept + ".img")), "new");

    // A folder with something inside takes the place of the target file, so storing fails with a
    // message and the earlier banner must survive.
    makeFolders(joinPath(joinPath(folder, blocked + ".img"), "inside"));
    EXPECT_NE(storeBanner(folder, blocked, "new"), "");
    EXPECT_TRUE(fileExists(joinPath(folder, kept + ".img")));
}

// A cached banner holds its file's bytes until it is drawn, not its pixels, and gives the file's pixels when drawn.
TEST(ChallengeBannerManagerTest, ACachedBannerIsDecodedAgainWhenDrawn) {
    TestRuntime runtime;
    Bitmap pixels(8, 2);
    // Every fourth byte is alpha and stays 255, which the check for an opaque region needs. The
    // others vary with their position and wrap at 256: byte 37 is 259 - 256 = 3.
    for (std::size_t i = 0; i < pixels.pixels.size(); ++i)
        pixels.pixels[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : i * 7);
    const std::string file = joinPath(runtime.dataFolder(), "banner.png");
    ASSERT_TRUE(pixels.savePng(file));
    const std::string bytes = readFile(file);
    const std::string checksum = md5Hex(bytes);
    const Value manifest =
        parseJson(concat(R"({"enabled": true, "revision": 1, "url": "https://host/b.png", "contentLength": )",
                         bytes.size(), R"(, "checksumMd5": ")", checksum, R"(", "width": 8, "height": 2})"));
    // The file name is a digest of the values given to select() and the manifest's revision,
    // checksum, length and size. If one part or separator differs, the manager looks for another
    // file.
    const std::string key = md5Hex(concat("server|7|1|", checksum, "|", bytes.size(), "|8x2"));
    writeFile(joinPath(Runtime::current().cachePath("liveops/challenge-banners"), key + ".img"), bytes);

    ChallengeBannerManager banners;
    banners.select("server", 7, readBannerManifest(manifest));
    // The picture is not ready at once, so the runtime is ticked until it is, for at most 1000
    // turns.
    for (int turn = 0; turn < 1000 && !banners.picture(); ++turn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        runtime.tick();
    }
    ASSERT_TRUE(banners.picture());
    EXPECT_EQ(banners.picture().width(), 8);
    EXPECT_TRUE(banners.picture().region().opaque);
    // The page still holds a loader instead of pixels; running it must give what decoding the file
    // gives.
    const auto* load = std::get_if<TexturePage::Loader>(&banners.picture().region().page->source());
    ASSERT_NE(load, nullptr);
    EXPECT_EQ((*load)(false).rest().pixels, Bitmap::decode(bytes)->pixels);
}

TEST(ChallengeBannerManagerTest, SizesAreReadFromTheHeaders) {
    // The s suffix keeps the zero bytes inside these strings; a plain literal turned into a string
    // would end at the first one.
    const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x08\0\0\0\x02"s;
    const std::string frame = "\xFF\xFF\xC2\0\x08\x08\0\x02\0\x08\0"s;
    for (const std::string& image : {png, "\xFF\xD8\xFF\xE0\0\x03z"s + frame}) {
        EXPECT_TRUE(imageDimensionsMatch(image, 8, 2));
        EXPECT_FALSE(imageDimensionsMatch(image, 2, 8));
        // With its last byte missing, a header must be refused, not read past its end.
        EXPECT_FALSE(imageDimensionsMatch(image.substr(0, image.size() - 1), 8, 2));
    }
    EXPECT_FALSE(imageDimensionsMatch("\xFF\xD8\xFF\xDA\0\x02"s + frame, 8, 2));
}

}  // namespace
}  // namespace brannoc
