#include "platform/core/Json.h"
#include "protocol/TutorialSteps.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

const Value DOCUMENT = parseJson(R"({
    "tutorialBattle1": {"gameMode": "tutorial1v1", "isPassed": "yes", "steps": [
        {"stepType": "dialogue", "dialogueID": "tut_hello", "isPassed": true},
        {"definitionOfDone": {"definitionType": "aim_target", "actionSubject": "enemy"}}]},
    "tutorialMenu1": {"isPassed": true, "steps": []}})");

}  // namespace

// A section reads its mode and its steps; only the boolean true passes it, and one that the document lacks reads empty.
TEST(TutorialStepsTest, ASectionReadsItsModeStepsAndProgress) {
    const TutorialSectionRecord battle = readTutorialSection(DOCUMENT, TUTORIAL_BATTLE_1);
    EXPECT_EQ(battle.gameMode, "tutorial1v1");
    EXPECT_FALSE(battle.isPassed) << "a damaged copy's \"yes\"";
    ASSERT_EQ(battle.steps.size(), 2U);
    EXPECT_TRUE(battle.steps[0].isPassed);
    EXPECT_EQ(battle.steps[0].speech.textID, "tut_hello");
    EXPECT_TRUE(battle.steps[1].is(TutorialDone::AimTarget, "enemy"));
    EXPECT_EQ(tutorialStepDocuments(DOCUMENT, TUTORIAL_BATTLE_1).size(), 2U);

    EXPECT_TRUE(isTutorialSectionPassed(DOCUMENT, TUTORIAL_MENU_1));
    const TutorialSectionRecord missing = readTutorialSection(DOCUMENT, TUTORIAL_MENU_2);
    EXPECT_TRUE(missing.gameMode.empty() && missing.steps.empty() && !missing.isPassed);
    EXPECT_TRUE(tutorialStepDocuments(DOCUMENT, TUTORIAL_MENU_2).empty());

    Value passed = DOCUMENT;
    passTutorialSection(passed, TUTORIAL_BATTLE_1);
    EXPECT_TRUE(isTutorialSectionPassed(passed, TUTORIAL_BATTLE_1));
    EXPECT_EQ(passed[TUTORIAL_BATTLE_1]["steps"], DOCUMENT[TUTORIAL_BATTLE_1]["steps"]);

    Value every = DOCUMENT;
    every.set("revision", 3).set(TUTORIAL_MENU_6, Value::object({{"isShowed", true}}));
    every = passEveryTutorialSection(every);
    EXPECT_TRUE(isTutorialSectionPassed(every, TUTORIAL_BATTLE_1) && isTutorialSectionPassed(every, TUTORIAL_MENU_1));
    EXPECT_EQ(every["revision"], 3) << "no section";
    EXPECT_EQ(toJson(every[TUTORIAL_MENU_6]), R"({"isShowed":true})") << "a hint keeps no such mark";

    Value hint = DOCUMENT;
    EXPECT_FALSE(isTutorialSectionShown(hint, TUTORIAL_MENU_6));
    markTutorialSectionShown(hint, TUTORIAL_MENU_6);
    EXPECT_TRUE(isTutorialSectionShown(hint, TUTORIAL_MENU_6));
    EXPECT_EQ(toJson(hint[TUTORIAL_MENU_6]), R"({"isShowed":true})");
    EXPECT_FALSE(isTutorialSectionShown(parseJson(R"({"tutorialMenu6":{"isShowed":"yes"}})"), TUTORIAL_MENU_6));
}

// A step's progress is written into its record, the members that this version does not read kept as they came: a block
// with its reason and detail, lifted again by passing the step, which leaves the flag only where it stood.
TEST(TutorialStepsTest, AStepsProgressIsWrittenIntoItsRecordAsItCame) {
    const Value step = parseJson(R"({"stepType":"animation","futureMember":[1,2]})");
    const Value blocked = withTutorialStepBlock(step, TutorialStepBlock{"missing_target", "dock_icon_shop"});
    EXPECT_EQ(toJson(blocked), R"({"stepType":"animation","futureMember":[1,2],"isBlocked":true,)"
                               R"("blockReason":"missing_target","blockDetail":"dock_icon_shop"})");
    EXPECT_EQ(toJson(withTutorialStepBlock(step, TutorialStepBlock{"missing_card"})),
              R"({"stepType":"animation","futureMember":[1,2],"isBlocked":true,"blockReason":"missing_card"})");

    const Value passed = withTutorialStepPassed(withTutorialStepBlock(blocked, std::nullopt), true);
    EXPECT_EQ(toJson(passed), R"({"stepType":"animation","futureMember":[1,2],"isBlocked":false,"isPassed":true})");
    EXPECT_TRUE(readTutorialStep(passed).isPassed);
    EXPECT_EQ(withTutorialStepBlock(step, std::nullopt), step) << "no flag where none stood";
    EXPECT_FALSE(readTutorialStep(withTutorialStepPassed(passed, false)).isPassed);
}

// What an older copy takes over, part by part: a part that the packaged step lacks leaves the copy too.
TEST(TutorialStepsTest, APartIsTakenOverOrDropped) {
    Value step = parseJson(R"({"xs":[1],"ys":[2],"dialogue":{"dialogueID":"tut_aim","x":3}})");
    EXPECT_EQ(tutorialStepPart(step, TutorialStepPart::Xs), parseJson("[1]"));
    EXPECT_EQ(tutorialRemarkText(step).asText(), "tut_aim");
    setTutorialStepPart(step, TutorialStepPart::Ys, tutorialStepPart(Value::object(), TutorialStepPart::Ys));
    setTutorialStepPart(step, TutorialStepPart::Rotation, 90);
    EXPECT_EQ(toJson(step), R"({"xs":[1],"dialogue":{"dialogueID":"tut_aim","x":3},"animationRotation":90})");
    EXPECT_EQ(describeTutorialStep(step), "type=none placement=none def=none:none");
}

}  // namespace brannoc
