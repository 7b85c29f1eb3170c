#include "platform/core/Json.h"
#include "protocol/TutorialRecords.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

/// What a failure's record says, read member by member from the layout that the server keeps.
TutorialFailure readTutorialFailure(const Value& document) {
    const Value& detail = document["detail"];
    return {.reason = document["reason"].asText(),
            .joinError = detail["error"].optionalText(),
            .timeoutMs = detail["timeoutMs"].optionalInt(),
            .step = document["step"].optionalInt()};
}

}  // namespace

// A checkpoint's event reads back as its section and checkpoint; the tutorial's own events name no section.
TEST(TutorialRecordsTest, ACheckpointIsNamedAfterItsSectionAndReadsBack) {
    const std::string step = tutorialCheckpointEvent("tutorialBattle1", tutorialStepCheckpoint(3));
    EXPECT_EQ(step, "tut:tutorialBattle1:step3");
    const std::optional<TutorialCheckpoint> read = readTutorialCheckpointEvent(step);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->section, "tutorialBattle1");
    EXPECT_EQ(read->checkpoint, "step3");
    EXPECT_TRUE(read->startsStep());
    EXPECT_FALSE(readTutorialCheckpointEvent(tutorialCheckpointEvent("tutorialMenu1", "lobbyReady"))->startsStep());
    for (const std::string_view other :
         {std::string_view(TUTORIAL_END_EVENT), std::string_view(TUTORIAL_INVENTORY_WAIT_EVENT),
          std::string_view("error"), std::string_view("ads:a:step1")})
        EXPECT_FALSE(readTutorialCheckpointEvent(other)) << other;
}

// The end is written as it has always been recorded, and what it lacks reads as unknown.
TEST(TutorialRecordsTest, TheEndIsWrittenAsRecordedAndReadsWhatItLacksAsUnknown) {
    const TutorialEnd end{.outcome = "skipped", .section = "tutorialMenu2", .step = 4};
    EXPECT_EQ(toJson(tutorialEndDocument(end)), R"({"outcome":"skipped","section":"tutorialMenu2","step":4})");
    const TutorialEnd read = readTutorialEnd(tutorialEndDocument(end));
    EXPECT_EQ(read.outcome, "skipped");
    EXPECT_EQ(read.section, "tutorialMenu2");
    EXPECT_EQ(read.step, 4);
    const TutorialEnd lacking = readTutorialEnd(parseJson(R"({"outcome":"","section":null})"));
    EXPECT_EQ(lacking.outcome, "unknown");
    EXPECT_EQ(lacking.section, "unknown");
}

// Each kind of failure is written as it has always been recorded, and reads back as it was.
TEST(TutorialRecordsTest, AFailureIsWrittenAsRecordedAndReadsBack) {
    const struct {
        TutorialFailure failure;
        const char* json;
    } cases[] = {
        {{.reason = "roomJoinFailed", .joinError = "full"},
         R"({"reason":"roomJoinFailed","detail":{"success":false,"error":"full"}})"},
        {{.reason = "timeoutJoinLobby", .timeoutMs = 15000},
         R"({"reason":"timeoutJoinLobby","detail":{"timeoutMs":15000}})"},
        {{.reason = "stepRejected", .step = 3}, R"({"reason":"stepRejected","step":3})"},
    };
    for (const auto& [failure, json] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(toJson(tutorialFailureDocument(failure)), json);
        EXPECT_EQ(readTutorialFailure(parseJson(json)), failure);
    }
}

}  // namespace brannoc
