#include <gtest/gtest.h>

#include "client/scene/tutorial/TutorialDocument.h"
#include "client/scene/tutorial/battle/TutorialAimSolver.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"

#include <cmath>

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
        predictions = 0;
        const std::optional<Aim> snap = TutorialAimSolver::findSnap(from, to, 500, land);
        EXPECT_LE(predictions, 9 + 4 + 16);
        ASSERT_EQ(snap.has_value(), snaps);
        if (snap) {
            EXPECT_NEAR(land(*snap).value(), 500, TutorialAimSolver::SNAP_TOLERANCE);
            EXPECT_TRUE(snap->angle >= 0 && snap->angle < 2 * PI && snap->power <= 1);
        }
    }
}

TEST(TutorialDocumentTest, AnOlderCopyGainsNewStepsWithoutLosingProgress) {
    const Value packaged = parseJson(R"({
        "tutorialMenu1": {"steps": [{"chestInventoryWait": true, "isPassed": false,
            "definitionOfDone": {"definitionType": "menu_event", "actionSubject": "cartridge_result"}}]},
        "tutorialMenu2": {"steps": [{"battleChestIntro": true, "n": 1}, {"battleChestIntro": true, "n": 2},
            {"definitionOfDone": {"definitionType": "menu_event", "actionSubject": "medal_path_reward_result"}},
            {"definitionOfDone": {"definitionType": "change_screen", "actionSubject": "dmedalpath"},
             "animationTargetObjectNames": ["arena_pane_gift"]}]},
        "tutorialMenu4": {"steps": [{"dialogue": {"dialogueID": "tut_daily", "y": 400}}]}})");
    Value stored = parseJson(R"({
        "tutorialMenu1": {"steps": [{"definitionOfDone": {"definitionType": "close_panel", "actionSubject": "chest_rewards"}},
            {"isPassed": true}]},
        "tutorialMenu2": {"steps": [{"disableRest": true,
            "definitionOfDone": {"definitionType": "menu_event", "actionSubject": "medal_path_reward_result"}},
            {"definitionOfDone": {"definitionType": "change_screen", "actionSubject": "dmedalpath"}}]},
        "tutorialMenu4": {"steps": [{"dialogue": {"dialogueID": "tut_daily", "y": 560}}, {"isPassed": true}]}})");

    const Value migrated = migrateTutorialSteps(stored, packaged);
    const Value& wait = migrated["tutorialMenu1"]["steps"].items().at(1);
    EXPECT_TRUE(wait["chestInventoryWait"].isTrue() && wait["isPassed"].isTrue());
    const std::vector<Value>& second = migrated["tutorialMenu2"]["steps"].items();
    ASSERT_EQ(second.size(), 4U);
    EXPECT_EQ(second[1]["n"].asInt(), 2);
    EXPECT_TRUE(second[2]["disableRest"].isFalse());
    EXPECT_EQ(second[3]["animationTargetObjectNames"].asTexts(), std::vector<std::string>{"arena_pane_gift"});
    const Value& remark = migrated["tutorialMenu4"]["steps"].items().front()["dialogue"];
    EXPECT_EQ(remark["y"].asInt(), 400) << "a remark takes its new place";
    EXPECT_EQ(migrateTutorialSteps(migrated, packaged), migrated);

    stored.edit("tutorialMenu2").edit("steps").editItems().front().set("isPassed", true);
    EXPECT_EQ(migrateTutorialSteps(stored, packaged)["tutorialMenu2"]["steps"].size(), 2U) << "begun: no intro";
}

}  // namespace
}  // namespace brannoc
