/*
 * Loads a small pack of atlases, JSON and pictures from the test's own folder and checks what the
 * store then gives out. A load is queued, runs on the loop and reports through callbacks that
 * count into the fixture, so nothing is expected before a tick. Broken files are added beside the
 * good ones, and loads are also abandoned or preceded by reading ahead.
 */
#include "platform/display/AssetStore.h"

#include <gmock/gmock.h>

#include "platform/core/Files.h"
#include "platform/display/Bitmap.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

// The constructor points the package folder at the test's data folder and writes the pack there,
// so a test can add its own files before it calls load().
struct AssetStoreTest : testing::Test, TestRuntime {
    AssetStoreTest() {
        runtime().device().packageFolder = dataFolder();
        // These bytes are no picture, so the atlas loads only if its page is left undecoded.
        write("pages/page.png", "not read until it is drawn");
        // A region is given as x, y, width and height. The second fog frame is listed first, so
        // the frames have to be sorted by name, and frog must not be taken for one of them.
        write("sheet.atlas", R"({"pages": [{"file": "pages/page.png", "width": 100, "height": 50,
            "regions": {"fog_02": [50, 0, 20, 10], "fog_01": [0, 0, 30, 10], "frog": [0, 20, 5, 5]},
            "hulls": {"fog_01": [2, 1, 28, 1, 15, 9]}, "bands": {"frog": "102030405060708090A0B0C0D0E0F0"}}]})");
        write("steps.json", R"({"count": 3})");
        Bitmap(6, 4).savePng(dataFolder() + "/pack/banner.png");
    }
    void write(const std::string& name, std::string_view bytes) { writeFile(dataFolder() + "/pack/" + name, bytes); }
    // Only starts the load; the callbacks run in a later tick.
    void load() {
        store.enqueue("pack");
        store.loadQueue(owner, {.onComplete = [this] { ++completions; },
                                .onError = [this](const std::string&) { ++errors; },
                                .onProgress = [this](double ratio) { progress = ratio; }});
    }

    Owner owner;
    AssetStore store;
    int completions = 0;
    int errors = 0;
    double progress = 0;
};

/// Whether the files are read ahead of their load, as the start's are while the window opens.
struct AssetStoreLoadTest : AssetStoreTest, testing::WithParamInterface<bool> {};

TEST_P(AssetStoreLoadTest, BrokenFilesAreReportedAndTheRestLoads) {
    write("cut.json", "{");
    write("noise.png", "noise");
    write("lost.atlas", R"({"pages": [{"file": "pages/lost.png"}]})");
    // The hull turns inward at (5, 2), so it is not convex, and the atlas is refused.
    write("bent.atlas", R"({"pages": [{"file": "pages/page.png", "width": 100, "height": 50,
        "regions": {"bent": [0, 0, 10, 10]}, "hulls": {"bent": [0, 0, 10, 0, 5, 2, 10, 10, 0, 10]}}]})");
    // Two colours are fewer than either side of the 10 by 3 region, while frog above has five for
    // its 5 by 5.
    write("short.atlas", R"({"pages": [{"file": "pages/page.png", "width": 100, "height": 50,
        "regions": {"short": [0, 0, 10, 3]}, "bands": {"short": "102030405060"}}]})");
    if (GetParam()) {
        // Read on a thread of their own, they reach the store only through the load, which reports their faults.
        store.readAhead({"pack", "pack/absent.atlas"});
        // A tick without a load must not bring the files read ahead into the store.
        tick();
        EXPECT_FALSE(store.hasTexture("frog") || store.object("steps").hasValue());
    }
    store.enqueue("pack/absent.atlas");
    load();
    EXPECT_EQ(completions, 0);
    tick();
    // The six errors are the five broken files written above and the absent atlas, each reported
    // once even when also read ahead. The load still completes once, with its progress at 1.
    EXPECT_EQ(std::tuple(completions, errors, progress), std::tuple(1, 6, 1.0));

    const auto fog = store.textures("fog");
    ASSERT_EQ(fog.size(), 2U);
    EXPECT_EQ(fog[0].width(), 30);
    // The region [50, 0, 20, 10] on a page of 100 by 50 gives 50/100, 0, 20/100 and 10/50.
    EXPECT_EQ(fog[1].region().uv, Rect(0.5, 0, 0.2, 0.2));
    EXPECT_EQ(fog[0].region().hull, (std::vector<Point>{{2, 1}, {28, 1}, {15, 9}}));
    // The hull belongs to the whole region, so a texture cut out of it has none.
    EXPECT_TRUE(fog[1].region().hull.empty() && fog[0].part({0, 0, 10, 10}).region().hull.empty());
    EXPECT_FALSE(store.findTexture("bent") || store.findTexture("short"));
    EXPECT_EQ(store.texture("frog").region().bands,
              (std::vector<Color>{0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0}));
    EXPECT_TRUE(store.texture("frog").region().denseBands.empty());
    EXPECT_EQ(store.texture("banner").height(), 4);
    EXPECT_EQ(store.object("steps")["count"].asInt(), 3);
    EXPECT_TRUE(store.hasObject("steps") && !store.hasObject("frog") && store.object("frog").isAbsent());

    store.purge();
    EXPECT_FALSE(store.findTexture("frog") || store.hasAtlas("sheet") || store.hasObject("steps"));
}

INSTANTIATE_TEST_SUITE_P(ReadAhead, AssetStoreLoadTest, testing::Bool());

TEST_F(AssetStoreTest, AnAbandonedLoadLeavesNoTrace) {
    load();
    // Emptying the queue before the tick must stop both the callbacks and the textures, yet leave
    // the store able to load the same pack again.
    store.purgeQueue();
    tick();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(store.hasTexture("frog"));
    load();
    tick();
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace brannoc
