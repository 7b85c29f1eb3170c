/*
 * Exercises saving and reading on a real disk, first with plain files and then with the named
 * stores built over them. The store tests change data in memory, flush it, and restart the runtime
 * to see what the disk kept. A failed write is brought about by making a folder where the
 * temporary file would go.
 */
#include "platform/core/Files.h"

#include "platform/core/NamedStore.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace brannoc {
namespace {

TEST(Files, AKillWhileSavingLeavesTheOldFileOrTheNewOne) {
    const TemporaryFolder folder;
    const std::string path = joinPath(folder.path(), "save");
    // The versions differ in both length and letter, so a file cut short or mixed from the two
    // equals neither.
    const std::array versions{std::string(2'000'000, 'a'), std::string(3'000'000, 'b')};
    writeFile(path, versions[0]);

    // The delay doubles from 200 to 25600 microseconds, eight kills in all, to strike at different
    // points of a save.
    for (unsigned delayMicroseconds = 200; delayMicroseconds < 30'000; delayMicroseconds *= 2) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child writes until it is killed.
        for (std::size_t round = 1; writer == 0; ++round) {  // NOLINT(bugprone-infinite-loop)
            writeFile(path, versions[round % 2]);
        }
        usleep(delayMicroseconds);
        // SIGKILL cannot be caught, so the child gets no chance to tidy up. Waiting for its end
        // makes sure that nothing writes while the file is read.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string found = readFile(path);
        EXPECT_TRUE(found == versions[0] || found == versions[1]);
    }

    struct stat status {};
    stat(path.c_str(), &status);
    // None of the permission bits for the group or for others may be set.
    EXPECT_EQ(status.st_mode & 077, 0U);
}

TEST(Files, AFileIsReadIntoRoomOfItsOwnSize) {
    const TemporaryFolder folder;
    const std::string path = joinPath(folder.path(), "music");
    // Past many reads' worth, and not a power of two, where room grown as it fills would come out far larger.
    std::string bytes(1'178'362, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern repeats every 251 bytes, a prime, so a block put at an offset wrong by a
        // power of two would not match.
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    writeFile(path, bytes);
    const std::string read = readFile(path);
    EXPECT_EQ(read, bytes);
    // Room that doubles through powers of two would end at 2097152 bytes.
    EXPECT_LT(read.capacity(), bytes.size() + 4096);
    // A file that tells no size, as the system's own do, is read whole all the same.
    EXPECT_NE(readFile("/proc/self/status").find("VmRSS:"), std::string::npos);
}

TEST(NamedStore, KeepsOnlyWhatWasFlushedAndSaysWhenItCouldNotWrite) {
    TestRuntime game;
    NamedStore::open("journal").data().set("flushed", 1);
    EXPECT_TRUE(NamedStore::open("journal").flush());

    // A folder at the temporary path makes the write fail. The flush must say so and leave the
    // earlier file as it was.
    makeFolders(game.runtime().dataPath("stores/journal.json.tmp"));
    NamedStore::open("journal").data().set("lost", 2);
    EXPECT_FALSE(NamedStore::open("journal").flush());

    game.restart();
    EXPECT_EQ(NamedStore::open("journal").data(), Value::object({{"flushed", 1}}));
}

TEST(NamedStore, WritesSoonTheLastTextInOrderAndAgainWhatTheDiskRefused) {
    TestRuntime game;
    for (int count = 1; count <= 40; ++count) {
        NamedStore::open("queue").data().set("count", count);
        NamedStore::open("queue").flushSoon();
    }
    // A flush at once comes after what waits, never before it.
    NamedStore::open("queue").data().set("count", 41);
    EXPECT_TRUE(NamedStore::open("queue").flush());
    game.restart();
    EXPECT_EQ(NamedStore::open("queue").data(), Value::object({{"count", 41}}));
    NamedStore::open("queue").data().set("count", 42);
    // No flush follows, so the waiting write has to reach the disk before the restart reads it.
    NamedStore::open("queue").flushSoon();
    game.restart();
    EXPECT_EQ(NamedStore::open("queue").data(), Value::object({{"count", 42}}));

    const std::string blocker = game.runtime().dataPath("stores/queue.json.tmp");
    makeFolders(blocker);
    NamedStore::open("queue").data().set("count", 43);
    NamedStore::open("queue").flushSoon();
    EXPECT_FALSE(NamedStore::open("queue").flush());
    rmdir(blocker.c_str());
    // The count is still 43, unchanged since the refused write, so a store that took that text for
    // written would skip it here.
    NamedStore::open("queue").flushSoon();
    game.restart();
    EXPECT_EQ(NamedStore::open("queue").data(), Value::object({{"count", 43}}));
}

TEST(NamedStore, SetsADamagedFileAside) {
    TestRuntime game;
    const std::string path = game.runtime().dataPath("stores/journal.json");
    // The text ends inside a string and cannot be parsed. The store must start empty and keep the
    // bytes under another name.
    writeFile(path, "{\"cut");
    EXPECT_EQ(NamedStore::open("journal").data().size(), 0U);
    EXPECT_EQ(readFile(path + ".damaged"), "{\"cut");
}

}  // namespace
}  // namespace brannoc
