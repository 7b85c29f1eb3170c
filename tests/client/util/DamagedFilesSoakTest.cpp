/*
 * Starts the game once for each pairing of a stored file with a damage, and three times, with
 * seeds 1 to 3, where the damage is random.
 */
#include "client/util/DamagedDevice.h"

namespace brannoc {
namespace {

using DamagedFilesSoak = DamagedDevice;

constexpr int SEEDS = 3;

TEST_F(DamagedFilesSoak, EveryFileWithEveryDamage) {
    int starts = 0;
    for (const std::string& file : storedFiles())
        for (const FileDamage& damage : fileDamages())
            for (int seed = 1; seed <= (damage.isRandom ? SEEDS : 1); ++seed, ++starts)
                EXPECT_EQ(startWith(file, damage, seed), "") << file << ", " << damage.name << ", seed " << seed;
    RecordProperty("starts", starts);
}

}  // namespace
}  // namespace brannoc
