/*
 * Checks LocalStore's defaults, its delayed writing to bucket files under "stores", and what an
 * account reset leaves behind. A saved value can be read at once but reaches the disk only with a
 * later flush, so the tests move the clock or flush, then restart to see what was stored.
 */
#include "client/util/LocalStore.h"

#include "platform/core/Files.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

struct LocalStoreTest : testing::Test, TestRuntime {};

TEST_F(LocalStoreTest, OnlyNothingAndNullReadAsTheDefault) {
    EXPECT_EQ(LocalStore::readValue(StoreKey::SavedChests).asInts(), (std::vector{-1, -1, -1, -1}));
    LocalStore::saveValue(StoreKey::Vibrate, false);
    LocalStore::saveValue(StoreKey::Language, nullptr);
    EXPECT_TRUE(LocalStore::readValue(StoreKey::Vibrate).isFalse());
    EXPECT_EQ(LocalStore::readValue(StoreKey::Language).asText(), "en");
    // readStoredValue passes over the default, so the saved null shows.
    EXPECT_TRUE(LocalStore::readStoredValue(StoreKey::Language).isNull());
}

TEST_F(LocalStoreTest, ABurstIsFlushedTwoSecondsAfterItsLastWrite) {
    const std::string file = runtime().dataPath("stores/bq_cache.json");
    for (int medal = 1; medal <= 3; ++medal) {
        LocalStore::saveValue(StoreKey::LastMedal, medal);
        // Each write comes 1900 ms after the one before and puts the flush off again. At 5700 ms
        // the last write, made at 3800, is still 100 ms short of its two seconds.
        advance(1900);
    }
    EXPECT_FALSE(fileExists(file));
    advance(200);
    restart();
    EXPECT_EQ(LocalStore::readValue(StoreKey::LastMedal).asInt(), 3);
}

TEST_F(LocalStoreTest, AFailingBucketStopsNoOtherAndIsWrittenLater) {
    LocalStore::saveValue(StoreKey::MuteMusic, true);
    LocalStore::saveValue(StoreKey::LastMedal, 9);
    const std::string obstacle = runtime().dataPath("stores/bq_prefs.json");
    // A folder under the bucket's own name makes its write fail.
    makeFolders(obstacle);
    EXPECT_FALSE(LocalStore::flushNow());
    EXPECT_TRUE(fileExists(runtime().dataPath("stores/bq_cache.json")));

    moveFile(obstacle, obstacle + ".gone");
    // Nothing is saved anew here: the failed bucket must still count as unwritten.
    EXPECT_TRUE(LocalStore::flushNow());
    restart();
    EXPECT_TRUE(LocalStore::readValue(StoreKey::MuteMusic).isTrue());
}

TEST_F(LocalStoreTest, ANewAccountKeepsTheDevicesPreferences) {
    LocalStore::saveValue(StoreKey::MuteMusic, true);
    LocalStore::saveValue(StoreKey::LastBattleRoom, "battle_7");
    LocalStore::saveValue(StoreKey::KeshMapDeckIndex, 3);
    LocalStore::resetAccountState();
    restart();
    EXPECT_TRUE(LocalStore::readValue(StoreKey::MuteMusic).isTrue());
    EXPECT_TRUE(LocalStore::readValue(StoreKey::LastBattleRoom).isNull());
    // The reset stores a 1 here, where the battle room becomes null.
    EXPECT_EQ(LocalStore::readStoredValue(StoreKey::KeshMapDeckIndex).asInt(), 1);
}

}  // namespace brannoc
