#include "client/log/GameLog.h"
#include "client/scene/tutorial/TutorialDimOverlay.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/util/SaveTutorial.h"
#include "drive/Screen.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace brannoc {
namespace {

class MenuTutorialTest : public LobbyFixture {
protected:
    /// A player who has done everything but these sections, whose records replace the packaged ones. Unless told, the
    /// server knows that the tutorial is not over, or it would have the device's record say so.
    void enterLobbyWith(std::string_view sections, bool overOnServer = false) {
        prepare(sections, overOnServer);
        play("wait scene SCENE_MENU");
    }
    /// The same, stopping once the game has started.
    void prepare(std::string_view sections, bool overOnServer = false) {
        play(overOnServer ? "player tutorial=done" : "player tutorial=done\nserver set $me tutorial=off");
        game().editDevice([&] {
            Value steps = Save::readTutorialSteps();
            const Value replaced = parseJson(sections);
            for (const auto& [name, section] : replaced.members())
                steps.set(name, section);
            Save::saveTutorialSteps(steps);
            Save::flushTutorialDataNow();
        });
        play("start");
    }
    static bool isPassed(std::string_view section, std::size_t step) {
        return Save::readTutorialSteps()[section]["steps"].items().at(step)["isPassed"].isTrue();
    }
};

// A section that a step ends starts the next one at once, and that one's steps go on as usual.
TEST_F(MenuTutorialTest, AStepThatEndsItsSectionHandsOverToTheNext) {
    enterLobbyWith(R"({
        "tutorialMenu2": {"isPassed": false, "steps": [
            {"stepType": "dialogue", "isPassed": true},
            {"stepType": "dialogue", "placement": "battle_screen", "dialogueID": "tut_cards",
             "characterID": "mentor", "animation": "pen", "onTrigger": "goto_next_step", "onDone": "goto_next_chunk"},
            {"stepType": "dialogue", "placement": "battle_screen", "dialogueID": "tut_cards",
             "characterID": "mentor", "animation": "pen", "onTrigger": "goto_next_step"}]},
        "tutorialMenu4": {"isPassed": false, "steps": [
            {"stepType": "dialogue", "placement": "battle_screen", "dialogueID": "tut_graduated",
             "characterID": "mentor", "animation": "hand", "onTrigger": "goto_next_step"},
            {"stepType": "dialogue", "placement": "battle_screen", "dialogueID": "tut_graduated",
             "characterID": "mentor", "animation": "hand"}]}})");

    play("wait @tut_cards*\ntap 800,360\nwait @tut_graduated*");
    EXPECT_TRUE(Save::isTutorialPassed("tutorialMenu2"));
    EXPECT_FALSE(isPassed("tutorialMenu2", 2));
    EXPECT_FALSE(isPassed("tutorialMenu4", 0));

    play("wait 1s\ntap 800,360\nwait 1s\nwait @tut_graduated*");
    EXPECT_TRUE(isPassed("tutorialMenu4", 0));
    EXPECT_FALSE(isPassed("tutorialMenu4", 1));
}

// A hand shown once at a place passes its step when it has played; a screen step waits for its screen to be open.
TEST_F(MenuTutorialTest, AShownGestureAndAnOpenedScreenCompleteTheirSteps) {
    enterLobbyWith(R"({
        "tutorialMenu4": {"isPassed": false, "steps": [
            {"stepType": "animation", "placement": "battle_screen", "locationType": "xy",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "xs": [800], "ys": [360],
             "definitionOfDone": {"definitionType": "animation_complete"}},
            {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["dock_icon_missile"],
             "definitionOfDone": {"definitionType": "open_screen", "actionSubject": "dweaponry"}},
            {"stepType": "dialogue", "placement": "weaponry_screen", "dialogueID": "tut_graduated",
             "characterID": "mentor", "animation": "hand"}]}})");

    play("wait tutorial_pointer_tap\nwait 3s");
    EXPECT_TRUE(isPassed("tutorialMenu4", 0));
    EXPECT_FALSE(isPassed("tutorialMenu4", 1));

    play("tap dock_icon_missile\nwait @tut_graduated*");
    EXPECT_TRUE(isPassed("tutorialMenu4", 1));
}

// The server counts the tutorial as over once the last lesson asks for a name: a player stopped in that lesson goes on
// with it, rather than having the device's progress taken for lost.
TEST_F(MenuTutorialTest, TheLastLessonGoesOnThoughTheServerCountsTheTutorialAsOver) {
    enterLobbyWith(R"({
        "tutorialMenu4": {"isPassed": false, "steps": [
            {"stepType": "dialogue", "placement": "battle_screen", "dialogueID": "tut_graduated",
             "characterID": "mentor", "animation": "hand"}]}})",
                   true);
    play("wait @tut_graduated*");
    EXPECT_FALSE(Save::isTutorialPassed("tutorialMenu4"));
}

// Around a named control the dim fades in; on a weapon card it is dark at once.
TEST_F(MenuTutorialTest, OnlyTheDimAroundANamedTargetFadesIn) {
    enterLobbyWith(R"({
        "tutorialMenu4": {"isPassed": false, "steps": [
            {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["dock_icon_missile"],
             "definitionOfDone": {"definitionType": "open_screen", "actionSubject": "dweaponry"}},
            {"stepType": "animation", "placement": "weaponry_screen", "locationType": "dynamic_target_object",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["unused_weapon"],
             "hasDim": true, "definitionOfDone": {"definitionType": "open_panel", "actionSubject": "cartridge_option"}},
            {"stepType": "animation", "placement": "weaponry_screen", "locationType": "target_object",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["dock_icon_shop"],
             "hasDim": true, "definitionOfDone": {"definitionType": "open_screen", "actionSubject": "dshop"}}]}})");

    const auto dim = [] { return drive::findAll("TutorialDimOverlay").at(0)->alpha(); };
    play("tap dock_icon_missile\nwait TutorialDimOverlay");
    EXPECT_DOUBLE_EQ(dim(), TutorialDimOverlay::ALPHA);

    play("tap tutorial_pointer_tap\nwait TutorialDimOverlay");
    EXPECT_LT(dim(), TutorialDimOverlay::ALPHA);
    play("wait 300ms");
    EXPECT_DOUBLE_EQ(dim(), TutorialDimOverlay::ALPHA);
}

// The dim's hole is cut around its target when shown and when the screen changes size; in between it stays put.
TEST_F(MenuTutorialTest, TheDimsHoleIsCutOnShowAndResizeOnly) {
    enterLobby();
    const auto dim = stage().addChild(make<TutorialDimOverlay>());
    const auto target = stage().addChild(make<Quad>(200, 100));
    const auto offStage = make<Quad>(200, 100);
    target->setPosition(300, 200);
    const std::optional<Rect> none;
    const struct {
        const char* what;
        std::function<void()> act;
        std::optional<Rect> hole;
    } cases[] = {
        {"no target", [&] { dim->show(); }, none},
        {"a target", [&] { dim->show(target.get()); }, Rect(290, 190, 220, 120)},
        {"it moves", [&] { target->setPosition(500, 300); }, Rect(290, 190, 220, 120)},
        {"shown again", [&] { dim->hide(), dim->show(target.get()); }, Rect(490, 290, 220, 120)},
        {"off the stage", [&] { dim->show(offStage.get()); }, none},
        {"a narrower screen", [&] { dim->show(target.get()), stage().setStageSize(1400, 720); },
         Rect(390, 290, 220, 120)},
    };
    for (const auto& [what, act, hole] : cases) {
        SCOPED_TRACE(what);
        act();
        play("wait 100ms");
        EXPECT_TRUE(dim->isVisible());
        EXPECT_EQ(dim->hole(), hole);
    }
    EXPECT_EQ(dim->x(), 100);
    dim->hide();
    EXPECT_FALSE(dim->isVisible());
    dim->removeFromParent();
    target->removeFromParent();
}

// A hand that is to stand on another object than its target is not shown when that object is missing.
TEST_F(MenuTutorialTest, AMissingAnimationTargetBlocksItsStep) {
    enterLobbyWith(R"({
        "tutorialMenu4": {"isPassed": false, "steps": [
            {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["dock_icon_missile"],
             "animationTargetObjectNames": ["no_such_control"], "disableRest": true,
             "definitionOfDone": {"definitionType": "open_screen", "actionSubject": "dweaponry"}}]}})");

    play("wait 2s\nexpect no tutorial_pointer_tap\ntap dock_icon_shop\nwait 1s\nexpect no tutorial_pointer_tap");
}

// A missing target of a step that lets nothing else be touched is named as the input gate's, each time it is sought.
TEST_F(MenuTutorialTest, AMissingTargetThatGatesTheInputIsNamedSo) {
    prepare(R"({
        "tutorialMenu4": {"isPassed": false, "steps": [
            {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["no_such_gate"],
             "disableRest": true, "definitionOfDone": {"definitionType": "open_screen", "actionSubject": "dweaponry"}}]}})");
    GameLog::setVerbose(true);
    std::vector<std::string> lines;
    Owner watch;
    watch.listen(GameLog::lines(), GameLog::LINE_PRINTED, [&](const std::string& line) { lines.push_back(line); });
    play("wait scene SCENE_MENU\nwait 2s");
    const auto logged = [&](std::string_view text) {
        return std::ranges::any_of(lines, [&](const std::string& line) { return trim(line) == text; });
    };
    EXPECT_TRUE(logged("Tutorial overlay missing input target: no_such_gate"));
    EXPECT_FALSE(logged("Tutorial overlay missing target: no_such_gate"));
}

/// A lesson whose first target is missing and names the panel that its second step opens.
std::string fallbackSection(std::string_view secondTarget,
                            std::string_view firstDone = R"("open_panel", "actionSubject": "cartridge_option")") {
    return concat(R"({"tutorialMenu4": {"isPassed": false, "steps": [
        {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object",
         "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["lost_chest_catalogue_tab"],
         "definitionOfDone": {"definitionType": )",
                  firstDone, R"(}},
        {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object",
         "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": [")",
                  secondTarget, R"("],
         "definitionOfDone": {"definitionType": "open_panel", "actionSubject": "chest_catalogue"}}]}})");
}

// A missing target leads to the first step that opens what its name speaks of, though that step comes later.
TEST_F(MenuTutorialTest, AMissingTargetFallsBackToTheStepThatOpensItsPanel) {
    enterLobbyWith(fallbackSection("start_battle_btn"));
    play("wait tutorial_pointer_tap\nwait 2s\nexpect tutorial_pointer_tap");
    EXPECT_FALSE(Save::readTutorialSteps()["tutorialMenu4"]["steps"].items().at(0)["isBlocked"].isTrue());
}

// What the first step waits for still counts while the step that it fell back to is shown: it completes that one.
TEST_F(MenuTutorialTest, TheFirstStepsOwnEventCompletesItsFallback) {
    enterLobbyWith(fallbackSection("start_battle_btn", R"("open_screen", "actionSubject": "dweaponry")"));
    play("wait tutorial_pointer_tap\ntap dock_icon_missile\nwait 3s");
    EXPECT_TRUE(isPassed("tutorialMenu4", 1));
}

// Two steps that speak of each other's panels block rather than send the player round in a circle.
TEST_F(MenuTutorialTest, StepsThatFallBackToEachOtherBlock) {
    enterLobbyWith(fallbackSection("lost_cartridge_option_card"));
    play("wait 2s\nexpect no tutorial_pointer_tap");
    const Value steps = Save::readTutorialSteps()["tutorialMenu4"]["steps"];
    EXPECT_EQ(steps.items().at(1)["blockReason"].asText(), "missing_target");
}

// A fallback whose panel is already open would be done the moment it is shown and bring the same missing target back:
// the lesson waits on its own step instead of going round in a circle.
TEST_F(MenuTutorialTest, AFallbackWhosePanelIsOpenLeavesTheStepBlocked) {
    prepare(fallbackSection("start_battle_btn"));
    play(
        "server chest $me 2\nwait scene SCENE_MENU\nwait tutorial_pointer_tap\ntap chest_slot0\nwait "
        "ChestCatalog\nwait 3s");
    const Value steps = Save::readTutorialSteps()["tutorialMenu4"]["steps"];
    EXPECT_TRUE(steps.items().at(1)["isPassed"].isTrue());
    EXPECT_EQ(steps.items().at(0)["blockReason"].asText(), "missing_target");
}

// A step that stays blocked is looked for again after 1, 2.5, 4, 5.5 and then every 6 s; the lobby's own events look
// for it at once, in between, without shortening the next wait.
TEST_F(MenuTutorialTest, ABlockedStepIsSoughtAgainAtGrowingIntervals) {
    prepare(R"({
        "tutorialMenu4": {"isPassed": false, "steps": [
            {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["no_such_button"],
             "definitionOfDone": {"definitionType": "open_screen", "actionSubject": "dweaponry"}}]}})");
    GameLog::setVerbose(true);
    std::vector<double> times;
    Owner watch;
    watch.listen(GameLog::lines(), GameLog::LINE_PRINTED, [&](const std::string& line) {
        if (contains(line, "block: missing_target"))
            times.push_back(Runtime::current().clock().uptimeMs() / 1000);
    });
    play("wait scene SCENE_MENU\nwait 25s");

    std::vector<double> waits;
    for (std::size_t index = 1; index < times.size(); ++index) {
        if (const double wait = times[index] - times[index - 1]; wait > 0.5)
            waits.push_back(std::round(wait * 10) / 10);
    }
    ASSERT_GE(waits.size(), 3U);
    for (std::size_t index = 0; index < waits.size(); ++index) {
        EXPECT_THAT((std::array{1.0, 2.5, 4.0, 5.5, 6.0}), testing::Contains(waits[index])) << index;
        if (index > 0) {
            EXPECT_GE(waits[index], waits[index - 1]) << index;
        }
    }
    EXPECT_EQ(waits.back(), 6.0);
    EXPECT_EQ(waits[waits.size() - 2], 6.0);
}

// A player who closed a card's options before the paint lesson is led back to them, rather than losing the rest of the
// last lesson and its choice of a name.
TEST_F(MenuTutorialTest, APaintLessonWithoutItsButtonGoesBackToTheCardsOptions) {
    enterLobbyWith(R"({
        "tutorialMenu4": {"isPassed": false, "steps": [
            {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object", "isPassed": true,
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["start_battle_btn"],
             "definitionOfDone": {"definitionType": "open_panel", "actionSubject": "cartridge_option"}},
            {"stepType": "animation", "placement": "battle_screen", "locationType": "target_object",
             "skeletonIDs": ["tutorial_hand"], "animationIDs": ["tap"], "targetObjectNames": ["cartridge_option_skin_btn"],
             "definitionOfDone": {"definitionType": "open_panel", "actionSubject": "cartridge_skins"}},
            {"stepType": "name_input", "definitionOfDone": {"definitionType": "close_panel", "actionSubject": "name_input"}}]}})");
    play("wait tutorial_pointer_tap\nwait 2s\nexpect tutorial_pointer_tap");
    EXPECT_FALSE(Save::isTutorialPassed("tutorialMenu4"));
}

}  // namespace
}  // namespace brannoc
