/*
 * Checks tutorial rules at three levels: the pure aim-snapping calculation, the layout of the
 * mentor's dialogue on a themed stage, and the JSON documents that describe the tutorial's steps.
 * The aim test feeds the solver an invented landing function, so no battle is needed. The dialogue
 * tests build real screens, find the pane, image and text box inside them, and compare positions,
 * either at once or frame by frame. The document tests migrate a handwritten stored copy against a
 * handwritten packaged one, then read the real steps asset in each supported language to compare
 * remarks with the buttons they accompany.
 */
#include <gtest/gtest.h>

#include "client/lang/Language.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/scene/tutorial/DialoguePane.h"
#include "client/scene/tutorial/DialogueScreen.h"
#include "client/scene/tutorial/TutorialDocument.h"
#include "client/scene/tutorial/TutorialStep.h"
#include "client/scene/tutorial/battle/TutorialAimSolver.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "support/TestRuntime.h"

#include <cmath>
#include <map>

namespace brannoc {
namespace {

using battle::Aim;

TEST(TutorialAimSolverTest, SnapsOnlyOntoHitsThatTheDragCrossedOrNeared) {
    int predictions = 0;
    const auto land = [&](Aim aim) -> std::optional<double> {
        ++predictions;
        return aim.power < 0.05 ? std::nullopt : std::optional(1000 * aim.power + 2000 * std::sin(aim.angle));
    };
    const struct {
        const char* what;
        Aim from, to;
        // The two stops on either side of the tolerance are 0.48, which lands at 480 and snaps,
        // and 0.47, which lands at 470 and does not. Turning from 6.25 to 0.03 at power 0.5 moves
        // the landing point from about 434 to about 560, so the hit at 500 lies where the angle
        // wraps around. An unusable start still permits a snap near the end, as 510 does, but an
        // unusable end permits none.
        bool snaps;
    } cases[] = {{"crossed, and went far beyond", {0, 0.2}, {0, 3}, true},
                 {"stopped 20 short", {0, 0.2}, {0, 0.48}, true},
                 {"stopped 30 short", {0, 0.2}, {0, 0.47}, false},
                 {"turned through zero", {6.25, 0.5}, {0.03, 0.5}, true},
                 {"began where nothing lands", {0, 0}, {0, 0.9}, true},
                 {"has no past", {NOT_A_NUMBER, 0}, {0, 0.51}, true},
                 {"is no aim", {0, 0.5}, {NOT_A_NUMBER, 0.5}, false}};
    for (const auto& [what, from, to, snaps] : cases) {
        SCOPED_TRACE(what);
        // Reset for each case, since the check of the snapped aim further down calls the landing
        // function as well and would otherwise count against the next case.
        predictions = 0;
        const std::optional<Aim> snap = TutorialAimSolver::findSnap(from, to, 500, land);
        // The budget is 29 predictions for one search, whether or not it finds a snap. It must be
        // checked before the snapped aim is landed again below.
        EXPECT_LE(predictions, 9 + 4 + 16);
        ASSERT_EQ(snap.has_value(), snaps);
        if (snap) {
            EXPECT_NEAR(land(*snap).value(), 500, TutorialAimSolver::SNAP_TOLERANCE);
            // The angle must come back normalised even when the drag wrapped through zero, and the
            // power must stay within 1 even when the drag ended at 3.
            EXPECT_TRUE(snap->angle >= 0 && snap->angle < 2 * PI && snap->power <= 1);
        }
    }
}

class DialogueTest : public testing::Test, public ThemedStage {};

// The mentor's pane stands 150 in from the visible left edge at 640, as wide as the screen less 300, its speech 340 in
// and 200 above the pane's origin; on a narrow screen the pane keeps room enough for a speech clear of its arrow.
TEST_F(DialogueTest, ThePaneAndItsSpeechTakeTheirPlaces) {
    const Speech speech{"tut_welcome", "mentor", "hand"};
    const struct {
        double fillWidth;
        double paneWidth;
        double x;
    } cases[] = {{1600, 1300, 150}, {1400, 1100, 250}, {960, 880, 360}};
    for (const auto& [fillWidth, paneWidth, x] : cases) {
        SCOPED_TRACE(fillWidth);
        // The size must be set before the screen is made: no frame runs between adding the screen
        // and reading the positions, so the layout has to be right as soon as it is added.
        stage().setStageSize(fillWidth, DESIGN_HEIGHT);
        const Ref<DialogueScreen> screen = stage().addChild(make<DialogueScreen>(speech, [] {}));
        const auto& pane = *screen->findChild<DialoguePane>();
        EXPECT_DOUBLE_EQ(pane.x(), x);
        EXPECT_DOUBLE_EQ(pane.y(), 640);
        EXPECT_DOUBLE_EQ(pane.paneWidth(), paneWidth);
        const auto& text = *pane.findChild<TextBox>();
        EXPECT_EQ(text.position(), Point(340, -200));
        // The speech starts 340 in and is 400 narrower than the pane, which leaves 60 free at the
        // far end: with 1300 it runs from 340 to 1240.
        EXPECT_DOUBLE_EQ(text.width(), paneWidth - 400);
        EXPECT_DOUBLE_EQ(text.height(), 200);
        screen->dispose();
    }
    stage().setStageSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    // A pane made without a screen takes the width it is given, here 900, and applies the same
    // deduction of 400 to its speech.
    const Ref<DialoguePane> floating = stage().addChild(make<DialoguePane>(speech, 900));
    EXPECT_DOUBLE_EQ(floating->findChild<TextBox>()->width(), 500);
}

// While the panel opens, its arrow stands inside its far end, and so does a speech that reads from the right: the first
// words of a Persian speech are typed at once and would otherwise stand beyond the panel.
TEST_F(DialogueTest, WhatStandsAtThePanelsFarEndRidesOnItAsItOpens) {
    for (const char* language : {"en", "fa"}) {
        SCOPED_TRACE(language);
        // The language has to be chosen before the screen is made, because the reading direction
        // decides where the speech stands while the panel opens.
        speak(language);
        const Ref<DialogueScreen> screen =
            stage().addChild(make<DialogueScreen>(Speech{"tut_welcome", "mentor", "hand"}, [] {}));
        const auto& pane = *screen->findChild<DialoguePane>();
        const auto& panel = *pane.findChild<Image>();
        const auto& text = *pane.findChild<TextBox>();
        const DisplayObject& arrow = *pane.children().back();  // added last, by the screen
        // Records that the panel was really seen at less than half its full width. Without this,
        // the checks in the loop could all pass on a panel that stood open from the start.
        bool opening = false;
        for (int frame = 0; frame < 30; ++frame) {
            // Measured before the tick, so frame 0 checks the very first picture, before any
            // animation has advanced.
            const double panelEnd = panel.x() + panel.width();
            opening = opening || panel.width() < pane.paneWidth() / 2;
            EXPECT_LT(arrow.x(), panelEnd) << frame;
            if (isRightToLeft())
                EXPECT_LT(text.x() + text.width(), panelEnd) << frame;
            else
                EXPECT_DOUBLE_EQ(text.x(), 340) << "a speech that reads from the left starts inside at once";
            tick();
        }
        EXPECT_TRUE(opening);
        // The 30 frames must be enough for the opening to finish, since the final places are
        // expected right after the loop, in both reading directions.
        EXPECT_EQ(text.position(), Point(340, -200));
        EXPECT_DOUBLE_EQ(arrow.x(), pane.paneWidth() - 90);
        screen->dispose();
    }
}

TEST(TutorialDocumentTest, AnOlderCopyGainsNewStepsWithoutLosingProgress) {
    // The packaged document is the newer one. Against the stored copy it adds two intro steps and
    // a remark to tutorialMenu2, moves hands and remarks, and names no separate animation target
    // for base_ranger.
    const Value packaged = parseJson(R"({
        "tutorialBattle1": {"steps": [{"targetObjectNames": ["fire_btn"], "animationTargetObjectNames": ["fire_btn_side"],
            "definitionOfDone": {"definitionType": "battle_action", "actionSubject": "fire"}},
            {"locationType": "xy", "xs": [1160], "ys": [570], "dialogue": {"dialogueID": "tut_aim", "y": 820},
             "definitionOfDone": {"definitionType": "aim_target", "object": "enemy_tank"}}]},
        "tutorialMenu1": {"steps": [{"chestInventoryWait": true, "isPassed": false,
            "definitionOfDone": {"definitionType": "menu_event", "actionSubject": "cartridge_result"}}]},
        "tutorialMenu2": {"steps": [{"battleChestIntro": true, "n": 1}, {"battleChestIntro": true, "n": 2},
            {"definitionOfDone": {"definitionType": "menu_event", "actionSubject": "medal_path_reward_result"}},
            {"definitionOfDone": {"definitionType": "close_panel", "actionSubject": "medal_path_reward"}},
            {"stepType": "dialogue", "dialogueID": "tut_gift_kept"},
            {"definitionOfDone": {"definitionType": "change_screen", "actionSubject": "dmedalpath"},
             "targetObjectNames": ["arena_pane"], "animationTargetObjectNames": ["arena_pane_gift"]}]},
        "tutorialMenu4": {"steps": [{"dialogue": {"dialogueID": "tut_daily", "y": 400}},
            {"targetObjectNames": ["daily_reward_btn"], "animationTargetObjectNames": ["daily_reward_end"],
             "animationRotation": 270,
             "definitionOfDone": {"definitionType": "close_panel", "actionSubject": "cosmetics_prize"}},
            {"targetObjectNames": ["base_ranger"],
             "definitionOfDone": {"definitionType": "open_panel", "actionSubject": "cartridge_option"}}]}})");
    // The stored copy holds the player's progress in its isPassed marks. Its steps do not line up
    // with the packaged ones by index: in tutorialMenu4 a bare passed step sits at index 1, so
    // daily_reward_btn is at 2 here but at 1 in the packaged document. Matching by position alone
    // would give steps the wrong data.
    Value stored = parseJson(R"({
        "tutorialBattle1": {"steps": [{"targetObjectNames": ["fire_btn"],
            "definitionOfDone": {"definitionType": "battle_action", "actionSubject": "fire"}},
            {"locationType": "xy", "xs": [1000], "ys": [660], "isPassed": true,
             "dialogue": {"dialogueID": "tut_aim", "y": 560},
             "definitionOfDone": {"definitionType": "aim_target", "object": "enemy_tank"}}]},
        "tutorialMenu1": {"steps": [{"definitionOfDone": {"definitionType": "close_panel", "actionSubject": "chest_rewards"}},
            {"isPassed": true}]},
        "tutorialMenu2": {"steps": [{"disableRest": true,
            "definitionOfDone": {"definitionType": "menu_event", "actionSubject": "medal_path_reward_result"}},
            {"definitionOfDone": {"definitionType": "close_panel", "actionSubject": "medal_path_reward"}},
            {"definitionOfDone": {"definitionType": "change_screen", "actionSubject": "dmedalpath"},
             "targetObjectNames": ["arena_pane"]}]},
        "tutorialMenu4": {"steps": [{"dialogue": {"dialogueID": "tut_daily", "y": 560}}, {"isPassed": true},
            {"targetObjectNames": ["daily_reward_btn"], "animationTargetObjectNames": ["daily_reward_head"],
             "animationRotation": 180,
             "definitionOfDone": {"definitionType": "close_panel", "actionSubject": "cosmetics_prize"}},
            {"targetObjectNames": ["base_ranger"], "animationTargetObjectNames": ["base_ranger_head"],
             "definitionOfDone": {"definitionType": "open_panel", "actionSubject": "cartridge_option"}}]}})");

    const Value migrated = migrateTutorialSteps(stored, packaged);
    EXPECT_EQ(migrated["tutorialBattle1"]["steps"].items().at(0)["animationTargetObjectNames"].asTexts(),
              std::vector<std::string>{"fire_btn_side"})
        << "a battle's hand moves too";
    const Value& aim = migrated["tutorialBattle1"]["steps"].items().at(1);
    EXPECT_TRUE(aim["xs"] == parseJson("[1160]") && aim["ys"] == parseJson("[570]") && aim["isPassed"].isTrue())
        << "a hand placed by coordinates takes its new place";
    EXPECT_EQ(aim["dialogue"]["y"].asInt(), 820) << "a battle's remark takes its new place";
    const Value& wait = migrated["tutorialMenu1"]["steps"].items().at(1);
    // The wait takes its flag from the packaged step but keeps the stored progress, although the
    // packaged step says that it is not passed.
    EXPECT_TRUE(wait["chestInventoryWait"].isTrue() && wait["isPassed"].isTrue());
    const std::vector<Value>& second = migrated["tutorialMenu2"]["steps"].items();
    // Three stored steps become six: two intros in front, and the remark between closing the
    // reward panel and changing the screen.
    ASSERT_EQ(second.size(), 6U);
    EXPECT_EQ(second[1]["n"].asInt(), 2);
    EXPECT_TRUE(second[2]["disableRest"].isFalse());
    EXPECT_EQ(second[4]["dialogueID"].asText(), "tut_gift_kept") << "the remark follows the gift's screen";
    EXPECT_FALSE(second[4]["isPassed"].isTrue());
    EXPECT_EQ(second[5]["animationTargetObjectNames"].asTexts(), std::vector<std::string>{"arena_pane_gift"});
    const std::vector<Value>& fourth = migrated["tutorialMenu4"]["steps"].items();
    EXPECT_EQ(fourth.front()["dialogue"]["y"].asInt(), 400) << "a remark takes its new place";
    // A hand rests on the spot that the game now gives it, turned as the game turns it there, or on its target.
    EXPECT_EQ(fourth[2]["animationTargetObjectNames"].asTexts(), std::vector<std::string>{"daily_reward_end"});
    EXPECT_EQ(fourth[2]["animationRotation"].asInt(), 270);
    // An animation target that the packaged step no longer has is removed, not kept from the
    // stored copy.
    EXPECT_FALSE(fourth[3].has("animationTargetObjectNames"));
    EXPECT_TRUE(fourth[1]["isPassed"].isTrue());
    // Migrating a second time must change nothing, or repeated runs would insert the intros and
    // the remark again.
    EXPECT_EQ(migrateTutorialSteps(migrated, packaged), migrated);

    stored.edit("tutorialMenu2").edit("steps").editItems().front().set("isPassed", true);
    // With the first step already passed the two intros stay out, while the remark is still added:
    // 3 + 1 = 4.
    EXPECT_EQ(migrateTutorialSteps(stored, packaged)["tutorialMenu2"]["steps"].size(), 4U) << "begun: no intro";
}

TEST(TutorialDocumentTest, ARemarkThatNamesAPlaceNamesTheOneItsHandPointsAt) {
    TestRuntime runtime;
    assetsKesh().loadNow("asset/crucial/tutorial_steps.json");
    LanguageLoader::instance().init();
    runtime.tick(2);
    // The places that the lobby's lessons send the player to, by the name of their button and the key of its word.
    const std::map<std::string, std::string> places = {{"dock_icon_missile", "title_weaponry"},
                                                       {"dock_icon_battle", "title_hangar"},
                                                       {"dock_icon_shop", "title_shop"},
                                                       {"garage_button", "modify_tank"}};
    int checked = 0;
    for (const Language& language : SUPPORTED_LANGUAGES) {
        LanguageLoader::instance().changeLanguage(language.id);
        for (const auto& [section, record] : assetsKesh().object("tutorial_steps").members()) {
            for (const Value& step : record["steps"].items()) {
                const std::string remark = step["dialogue"]["dialogueID"].asText();
                const std::vector<std::string> targets = step["targetObjectNames"].asTexts();
                // Only a step with both a remark and a named target can send the player to the
                // wrong place, so others are skipped and not counted.
                if (remark.empty() || targets.empty())
                    continue;
                SCOPED_TRACE(concat(language.id, " ", remark));
                const std::string said = toLower(TextManager::getString(remark));
                for (const auto& [button, word] : places) {
                    // The first target is the place the hand points at, and its word is allowed.
                    // If it is none of the four buttons, all four words are forbidden. The loop
                    // only rules out wrong names; that the right one is spoken is checked below
                    // for two remarks.
                    if (button != targets.front()) {
                        EXPECT_FALSE(contains(said, toLower(TextManager::getString(word)))) << "names " << button;
                    }
                }
                ++checked;
            }
        }
        const std::string sent = toLower(TextManager::getString("tut_spare_weapon"));
        EXPECT_TRUE(contains(sent, toLower(TextManager::getString("title_weaponry")))) << language.id;
        // The medal path's gift is a tank part: the mentor says that it waits behind the garage's button.
        const std::string kept = toLower(TextManager::getString("tut_gift_kept"));
        EXPECT_TRUE(contains(kept, toLower(TextManager::getString("modify_tank")))) << language.id;
    }
    // Guards against an empty pass: if no step had been compared, the loops above would have
    // succeeded without testing anything.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace brannoc
