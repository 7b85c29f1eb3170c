#include "localserver/DamagedDataFolder.h"

namespace brannoc::localserver {
namespace {

using DamagedServerFiles = DamagedDataFolder;

// The soak tries every damage on every file, and garbles the database in many more places.
TEST_F(DamagedServerFiles, StopTheServerOrLeaveEveryBalanceRight) {
    const std::vector<std::string> files = storedFiles();
    ASSERT_EQ(files, (std::vector<std::string>{"lock", "outbox/000001.eml", "server.db"}));
    for (const FileDamage& damage : fileDamages())
        EXPECT_EQ(startWith("server.db", damage, 1), "") << damage.name;
    for (const char* file : {"lock", "outbox/000001.eml"})
        for (const char* damage : {"noise", "folder"})
            EXPECT_EQ(startWith(file, fileDamage(damage), 1), "") << file << ", " << damage;
}

// Bytes that are not text in a stored record once passed the database's own checks, and ended every sign-in.
TEST_F(DamagedServerFiles, FindARecordThatCannotBeRead) {
    for (const int seed : {17, 58})
        EXPECT_EQ(startWith("server.db", fileDamage("garbled"), seed), "") << seed;
}

}  // namespace
}  // namespace brannoc::localserver
