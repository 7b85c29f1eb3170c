#include "client/util/DamagedDevice.h"

namespace brannoc {
namespace {

using DamagedFiles = DamagedDevice;

// Each file once, the damages taking turns; the soak tries every pair.
TEST_F(DamagedFiles, NeitherCrashTheGameNorLoseTheAccount) {
    const std::vector<std::string> files = storedFiles();
    ASSERT_GE(files.size(), 15U);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileDamage& damage = fileDamages()[i % fileDamages().size()];
        EXPECT_EQ(startWith(files[i], damage, i), "") << files[i] << ", " << damage.name;
    }
}

// The account's file is set aside for a rescue by hand, and the tutorial's, once unwritable, is played from memory;
// the tutorial's whose sections say "yes" in place of true is written again as finished.
TEST_F(DamagedFiles, LeaveTheFilesWithRulesOfTheirOwnAWayOn) {
    for (const auto& [file, damage, seed] : {std::tuple{"authData.json", "cut", 1},
                                             {"authData.json", "noise", 1},
                                             {"authData.json", "folder", 1},
                                             {"tutorialData.json", "folder", 1},
                                             {"tutorialData.json", "retyped", 2}})
        EXPECT_EQ(startWith(file, fileDamage(damage), seed), "") << file << ", " << damage;
}

}  // namespace
}  // namespace brannoc
