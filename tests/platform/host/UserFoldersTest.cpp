/*
 * Lays out files as earlier starts may have left them, calls moveIntoUserFolders and reads back
 * what lies where. Home gives each test its own four folders inside a temporary one. The tests
 * cover preferences going from data to config, downloads going from data to cache, and a config
 * folder that may lie on another file system.
 */
#include "platform/host/UserFolders.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/TemporaryFolder.h"

namespace brannoc {
namespace {

constexpr char OLD_PREFERENCES[] = "data/stores/bq_prefs.json";
constexpr char NEW_PREFERENCES[] = "config/stores/bq_prefs.json";

struct Home {
    TemporaryFolder folder;
    // Must stay below folder: members are initialised in the order of their declaration, and
    // path() already reads folder here.
    UserFolders folders{path("data"), path("config"), path("cache"), path("state")};

    std::string path(std::string_view relative) const { return joinPath(folder.path(), relative); }
    void write(std::string_view relative, std::string_view bytes) const { writeFile(path(relative), bytes); }
    std::optional<std::string> read(std::string_view relative) const { return tryReadFile(path(relative)); }
    std::vector<std::string> move() const { return moveIntoUserFolders(folders); }
};

// Each state in which an earlier start may have left the move ends with the preferences in their new place, once,
// and nothing lost: a file in both places with different contents stays in both.
TEST(UserFoldersTest, PreferencesMoveOnceAndAMoveCutShortIsFinished) {
    struct Case {
        std::string_view name;
        // An empty optional means that the file is absent: not written before the move, or
        // expected to be gone after it.
        std::optional<std::string> old, moving, moved;
        std::optional<std::string> expectOld, expectMoved;
    };
    // In the second case the copy stopped at {"lang while the old file is still whole, so the full
    // text must arrive and not the fragment. In the third both places hold the same text, so the
    // old one goes; in the fourth they differ, so both stay.
    const Case cases[] = {
        {"an older version's files", R"({"language":"fa"})", {}, {}, {}, R"({"language":"fa"})"},
        {"cut short while copying", R"({"language":"fa"})", R"({"lang)", {}, {}, R"({"language":"fa"})"},
        {"cut short once copied", R"({"language":"fa"})", {}, R"({"language":"fa"})", {}, R"({"language":"fa"})"},
        {"both in use",
         R"({"language":"ru"})",
         {},
         R"({"language":"fa"})",
         R"({"language":"ru"})",
         R"({"language":"fa"})"},
        {"already moved", {}, {}, R"({"language":"fa"})", {}, R"({"language":"fa"})"},
        {"a first start", {}, {}, {}, {}, {}},
    };
    for (const Case& each : cases) {
        const Home home;
        if (each.old)
            home.write(OLD_PREFERENCES, *each.old);
        if (each.moving)
            home.write(std::string(NEW_PREFERENCES) + ".moving", *each.moving);
        if (each.moved)
            home.write(NEW_PREFERENCES, *each.moved);
        // The second start finds what the first one left and must change nothing.
        for (int start = 1; start <= 2; ++start) {
            EXPECT_TRUE(home.move().empty()) << each.name;
            EXPECT_EQ(home.read(OLD_PREFERENCES), each.expectOld) << each.name << ", start " << start;
            EXPECT_EQ(home.read(NEW_PREFERENCES), each.expectMoved) << each.name << ", start " << start;
        }
    }
}

TEST(UserFoldersTest, DownloadsMoveToTheCacheWhole) {
    const Home home;
    home.write("data/liveops/splash.img", "picture");
    home.write("data/liveops/banners/week.png", "banner");
    home.write("data/authData.json", "account");
    EXPECT_TRUE(home.move().empty());
    EXPECT_EQ(home.read("cache/liveops/splash.img"), "picture");
    EXPECT_EQ(home.read("cache/liveops/banners/week.png"), "banner");
    EXPECT_FALSE(fileExists(home.path("data/liveops")));
    EXPECT_EQ(home.read("data/authData.json"), "account") << "accounts stay with the data";

    // Left behind by a move cut short: the cache in use wins.
    home.write("data/liveops/splash.img", "older picture");
    EXPECT_TRUE(home.move().empty());
    EXPECT_EQ(home.read("cache/liveops/splash.img"), "picture");
    EXPECT_FALSE(fileExists(home.path("data/liveops")));
}

// Where the configuration lives on another file system (the shared memory's, where it can be written), the file is
// copied, and the original goes only after.
TEST(UserFoldersTest, PreferencesMoveAcrossFileSystems) {
    const Home home;
    std::error_code error;
    // Creating a folder inside another takes both the right to write to it and the right to search
    // it.
    const bool hasMemory = access("/dev/shm", W_OK | X_OK) == 0;
    // The process number keeps test runs at the same time apart. Without shared memory the folder
    // lies within Home's own, and the test then checks the move alone, not the crossing.
    const std::string elsewhere =
        hasMemory ? "/dev/shm/brannoc-user-folders-" + std::to_string(getpid()) : home.path("elsewhere");
    // A changed copy, passed to moveIntoUserFolders directly, because home.move() would use Home's
    // own config folder.
    UserFolders folders = home.folders;
    folders.config = elsewhere;
    home.write(OLD_PREFERENCES, "{}");
    EXPECT_TRUE(moveIntoUserFolders(folders).empty());
    EXPECT_EQ(tryReadFile(elsewhere + "/stores/bq_prefs.json"), "{}");
    EXPECT_FALSE(home.read(OLD_PREFERENCES));
    // The shared memory's folder is outside Home's temporary one, which would not remove it. The
    // checks above are EXPECT and not ASSERT, so a failed one still gets here.
    std::filesystem::remove_all(elsewhere, error);
}

}  // namespace
}  // namespace brannoc
