/*
 * Starts a server on a damaged copy for each combination of stored file, damage and seed, then for
 * 300 garblings of the database.
 */
#include "localserver/DamagedDataFolder.h"

namespace brannoc::localserver {
namespace {

using DamagedServerFilesSoak = DamagedDataFolder;

constexpr int SEEDS = 3;
constexpr int DATABASE_GARBLES = 300;

// Damage without chance in it runs with seed 1 alone, random damage with 1, 2 and 3.
TEST_F(DamagedServerFilesSoak, EveryFileWithEveryDamage) {
    for (const std::string& file : storedFiles())
        for (const FileDamage& damage : fileDamages())
            for (int seed = 1; seed <= (damage.isRandom ? SEEDS : 1); ++seed)
                EXPECT_EQ(startWith(file, damage, seed), "") << file << ", " << damage.name << ", seed " << seed;
}

TEST_F(DamagedServerFilesSoak, TheDatabaseGarbledAnywhere) {
    for (int seed = 1; seed <= DATABASE_GARBLES; ++seed)
        EXPECT_EQ(startWith("server.db", fileDamage("garbled"), seed), "") << seed;
}

}  // namespace
}  // namespace brannoc::localserver
