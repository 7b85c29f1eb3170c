/*
 * Checks the saving of plain files, tutorial progress, auxiliary values and the room log. Writes
 * are queued or held back for a while, and reads answer from memory in the meantime, so the tests
 * compare what the game reads with what is on the disk as the clock moves. Folders placed where a
 * temporary file should go make chosen writes fail.
 */
#include "client/util/Save.h"

#include "client/util/SaveRoomLog.h"
#include "client/util/SaveTutorial.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc::Save {

struct SaveTest : testing::Test, TestRuntime {
    std::string onDisk(std::string_view name) { return tryReadFile(runtime().dataPath(name)).value_or(""); }
    // Gives 0 while there is no file, so 0 means that no steps have been written.
    int stepsOnDisk() { return tryParseJson(onDisk(TUTORIAL_FILE))["tutorialSteps"].asInt(); }
};

TEST_F(SaveTest, QueuedWritesKeepTheirOrderAndSurviveAFailure) {
    std::string events;
    const auto save = [&](const std::string& text) {
        saveStringAsync(
            text, "deep/a.json", [&events, text] { events += text; }, [&](const std::string&) { events += "!"; });
    };
    // Temporary files of queued writes are numbered, so this folder makes the second write fail
    // and no other.
    makeFolders(runtime().dataPath("deep/a.json.2.tmp"));
    for (const char* text : {"1", "2", "3"})
        save(text);
    // The last text queued is read back before any callback has run.
    EXPECT_EQ(readObject("deep/a.json").asInt(), 3);
    tick();
    // The callbacks come in the order of the calls: the failure of "2" gives "!" and does not hold
    // up "3".
    EXPECT_EQ(events, "1!3");
    EXPECT_EQ(onDisk("deep/a.json"), "3");
}

// A section is passed by the boolean true alone: a damaged file's other values leave it to be played, or repaired.
TEST_F(SaveTest, OnlyTrueMarksATutorialSectionPassed) {
    for (const auto& [stored, passed] : {std::pair{"true", true},
                                         {"false", false},
                                         {"\"yes\"", false},
                                         {"\"false\"", false},
                                         {"1", false},
                                         {"{}", false}}) {
        SCOPED_TRACE(stored);
        saveTutorialSteps(tryParseJson(concat(R"({"tutorialMenu4": {"isPassed": )", stored, "}}")));
        EXPECT_EQ(isTutorialPassed("tutorialMenu4"), passed);
        EXPECT_EQ(isTutorialPending("tutorialMenu4"), !passed);
    }
    // A section that the steps do not name is not pending.
    EXPECT_FALSE(isTutorialPending("tutorialMenu6"));
}

TEST_F(SaveTest, TutorialProgressIsDebouncedAndRetried) {
    saveTutorialSteps(1);
    advance(1500);
    saveTutorialSteps(2);
    // 3000 ms after the first save but only 1500 after the second, which began the wait again.
    advance(1500);
    EXPECT_EQ(readTutorialSteps().asInt(), 2);
    EXPECT_EQ(stepsOnDisk(), 0);

    makeFolders(runtime().dataPath("tutorialData.json.1.tmp"));
    advance(1000);
    EXPECT_EQ(stepsOnDisk(), 0);
    // The first try ran into the folder; the retry takes another temporary name and succeeds
    // without a new save.
    advance(2000);
    EXPECT_EQ(stepsOnDisk(), 2);
}

TEST_F(SaveTest, AnUrgentTutorialWriteIsNotPutOffByALaterStep) {
    saveTutorialSteps(1, true);
    advance(100);
    saveTutorialSteps(2);
    // 300 ms after the urgent save the write is done, and it holds the newest steps, not those it
    // was asked for.
    advance(200);
    EXPECT_EQ(stepsOnDisk(), 2);

    saveTutorialSteps(3);
    advance(1000);
    saveTutorialSteps(4);
    advance(1500);
    // Without urgency the second save puts the write off: it is still missing 1500 ms after that
    // save and there after 2100.
    EXPECT_EQ(stepsOnDisk(), 2);
    advance(600);
    EXPECT_EQ(stepsOnDisk(), 4);
}

TEST_F(SaveTest, ProgressSavedDuringAWriteFollowsIt) {
    saveTutorialSteps(1);
    flushTutorialDataAsync();
    saveTutorialSteps(2);
    // A write of 1 is under way, so this does not put 2 on the disk at once; 2 follows when that
    // write is done.
    flushTutorialDataNow();
    EXPECT_EQ(stepsOnDisk(), 1);
    advance(300);
    EXPECT_EQ(stepsOnDisk(), 2);
}

// A new player's file holds the steps alone and is written at once; where it cannot be, the steps are still the
// game's, and the next write of the steps takes them to the disk.
TEST_F(SaveTest, ANewPlayersTutorialFileHoldsItsStepsAloneAndOutlivesAFailedWrite) {
    startTutorialFile(tryParseJson(R"({"tutorialBattle1": {"isPassed": false}})"));
    EXPECT_EQ(onDisk(TUTORIAL_FILE), R"({"tutorialSteps":{"tutorialBattle1":{"isPassed":false}}})");

    makeFolders(runtime().dataPath("tutorialData.json.tmp"));
    startTutorialFile(tryParseJson(R"({"tutorialBattle1": {"isPassed": true}})"));
    EXPECT_TRUE(isTutorialPassed("tutorialBattle1"));
    EXPECT_EQ(onDisk(TUTORIAL_FILE), R"({"tutorialSteps":{"tutorialBattle1":{"isPassed":false}}})");
    // The folder blocks only the unnumbered temporary name of the direct write. This queued write
    // uses a numbered one and gets through.
    saveTutorialSteps(readTutorialSteps(), true);
    advance(1000);
    EXPECT_EQ(onDisk(TUTORIAL_FILE), R"({"tutorialSteps":{"tutorialBattle1":{"isPassed":true}}})");
}

TEST_F(SaveTest, ANewAccountInheritsNoProgressAndKeepsTheDevicesValues) {
    saveAuxValue("email", "ann@example.org");
    saveAuxValue(AUX_RETENTION_FINISHED, true);
    saveAuxValue("reviewPrompted", true);
    saveTutorialSteps(1);
    flushTutorialDataAsync();
    saveTutorialSteps(2);
    // One write is under way and newer steps are waiting. Neither may bring the file back after
    // the reset, and 3000 ms is longer than the usual wait.
    resetAccountState();
    advance(3000);
    EXPECT_TRUE(readTutorialSteps().isNull());
    EXPECT_FALSE(isFileSaved(TUTORIAL_FILE));
    restart();
    EXPECT_TRUE(readAuxValue("email").isNull());
    // The daily rewards of the account before are no measure of the new one's.
    EXPECT_TRUE(readAuxValue(AUX_RETENTION_FINISHED).isNull());
    EXPECT_TRUE(readAuxValue("reviewPrompted").isTrue());
}

TEST_F(SaveTest, TheRoomLogIsForDebuggersAndStaysInItsFolder) {
    setRoomLoggingEnabled(true);
    // Enabling the log is not enough; the device must also be a debugger's.
    EXPECT_FALSE(initRoomLogger("CLIENT-a.log"));
    runtime().device().debugger = true;
    EXPECT_FALSE(initRoomLogger("CLIENT-/../../authData.json"));

    ASSERT_TRUE(initRoomLogger("CLIENT-a.log"));
    roomLog("one");
    // Opening the same log again gives false, yet lines still go to it after those already there.
    EXPECT_FALSE(initRoomLogger("CLIENT-a.log"));
    roomLog("two");
    EXPECT_TRUE(initRoomLogger("CLIENT-b.log"));
    roomLog("three");
    EXPECT_EQ(onDisk("battles/CLIENT-a.log"), "one\ntwo");
    EXPECT_EQ(onDisk("battles/CLIENT-b.log"), "three");
}

}  // namespace brannoc::Save
