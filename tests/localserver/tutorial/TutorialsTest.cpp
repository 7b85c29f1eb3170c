#include <cmath>

#include "battle/controller/HeadlessBattle.h"
#include "battle/controller/TankController.h"
#include "localserver/battle/BattleFixture.h"
#include "localserver/battle/Match.h"
#include "localserver/bots/Gunner.h"
#include "localserver/player/Players.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/Leaderboards.h"
#include "protocol/Matchmaking.h"
#include "protocol/Tutorial.h"

namespace brannoc::localserver {
namespace {

class TutorialsTest : public BattleFixture {
protected:
    void begin(Contender& pupil, std::string_view lesson = "tutorialBattle1") {
        pupil.client.send(REQ_TUTORIAL_BATTLE, {{KEY_TUTORIAL_BATTLE_NAME, lesson}});
        pupil.enter();
        playUntil(pupil, battle::BattleState::Moving);
    }

    static TypedObject latestStep(Contender& pupil) {
        TypedObject latest;
        while (const auto state = pupil.client.take(CMD_TUTORIAL_STEP_STATE))
            latest = *state;
        return latest;
    }

    static bool complete(Contender& pupil, TypedObject step, std::string_view request) {
        pupil.send(REQ_TUTORIAL_STEP_COMPLETE, step.put(KEY_TUTORIAL_REQUEST_ID, request));
        return pupil.client.take(CMD_TUTORIAL_STEP_RESULT).value().getBool(KEY_SUCCESS);
    }
};

TEST_F(TutorialsTest, AStepIsCompletedOnceAndOnlyInItsOwnWay) {
    Contender& ann = contender("Ann");
    begin(ann);
    const TypedObject welcome = latestStep(ann);
    ann.pick("shell");
    EXPECT_FALSE(ann.fire("shell", {-0.8, 0.5}).getBool(KEY_SUCCESS)) << "before the step that asks for it";

    EXPECT_TRUE(complete(ann, welcome, "first"));
    EXPECT_EQ(latestStep(ann).getString(KEY_TUTORIAL_INTERACTION), "aim_target");
    EXPECT_TRUE(complete(ann, welcome, "first")) << "sent again";
    EXPECT_FALSE(complete(ann, welcome, "second"));
    EXPECT_TRUE(latestStep(ann).empty());
}

// The driving lesson's marker stands 120 beyond the tank. A newcomer stops once the marker is over the tank, which is
// short of it by up to the tank's radius.
TEST_F(TutorialsTest, TheDrivingLessonEndsOnceTheTankStandsUnderItsMarker) {
    constexpr double MARKER = 120;
    Contender& ann = contender("Ann");
    begin(ann, "tutorialBattle2");
    EXPECT_TRUE(complete(ann, latestStep(ann), "read"));
    ASSERT_EQ(latestStep(ann).getString(KEY_TUTORIAL_INTERACTION), "move");
    const battle::TankController& tank = matchOf(ann).tank(matchOf(ann).fighters().front());
    const double start = tank.x();
    const double radius = tank.bodyRadius();
    ASSERT_GT(radius, 25) << "or the old rule would do";

    advance(2 * SECOND_MS);
    ASSERT_TRUE(ann.drive(start + MARKER - radius - 5, 1500));
    EXPECT_FALSE(ann.client.take(CMD_TUTORIAL_STEP_RESULT)) << "the marker is beyond the tank's front";
    advance(SECOND_MS);
    ASSERT_TRUE(ann.drive(start + MARKER - radius + 5, 1700));
    const auto result = ann.client.take(CMD_TUTORIAL_STEP_RESULT);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->getBool(KEY_SUCCESS));
    EXPECT_EQ(latestStep(ann).getString(KEY_TUTORIAL_INTERACTION), "aim_target");
}

// A lesson's enemy is weakened by its tank rather than by a cut in its health, so its bar starts full and reads its
// whole health.
TEST_F(TutorialsTest, ALessonsWeakenedEnemyStartsWithAFullBar) {
    int pupils = 0;
    for (const auto& [lesson, health] :
         {std::pair{"tutorialBattle1", 170}, std::pair{"tutorialBattle2", 215}, std::pair{"tutorialBattle4", 240}}) {
        Contender& ann = contender(concat("Pupil", ++pupils));
        ann.client.send(REQ_TUTORIAL_BATTLE, {{KEY_TUTORIAL_BATTLE_NAME, lesson}});
        ann.enter();
        playUntil(ann, battle::BattleState::Moving);
        Match& match = matchOf(ann);
        const battle::TankController& enemy = match.tank(match.fighters().back());
        EXPECT_EQ(enemy.health(), health) << lesson;
        EXPECT_EQ(enemy.maxHealth(), health) << lesson;
    }
}

// A lesson's enemy is built to take hits: a shell that strikes it square leaves it by the crater, where the newcomer
// sees the hit land, rather than throwing it clear across the field as if the shot had missed.
TEST_F(TutorialsTest, ALessonsEnemyStruckSquareStaysByTheCrater) {
    int pupils = 0;
    for (const char* lesson : {"tutorialBattle1", "tutorialBattle2", "tutorialBattle4"}) {
        SCOPED_TRACE(lesson);
        Contender& ann = contender(concat("Pupil", ++pupils));
        begin(ann, lesson);
        Match& match = matchOf(ann);
        battle::HeadlessBattle& field = match.field();
        const int pupil = match.fighters().front().id();
        const int enemy = match.fighters().back().id();
        const battle::WeaponChoice shell{"shell"};
        const Gunner::Solution aim = Gunner(field, pupil).attack(shell, field.tank(enemy).position());
        field.setShot(pupil, {shell, aim.aim});
        // The middle of every random draw: the shell flies without scatter.
        const battle::ShootingOutcome outcome = field.resolveShooting({0.5}, field.planShots());

        ASSERT_EQ(outcome.impacts.size(), 1U);
        ASSERT_EQ(outcome.damages.size(), 1U);
        EXPECT_EQ(outcome.damages.front().targetID, enemy) << "a square hit";
        const double crater = outcome.impacts.front().position.x;
        EXPECT_LE(std::abs(field.tank(enemy).x() - crater), 2 * field.tank(enemy).bodyRadius());
    }
}

// The lessons in the lobby spend what the battles pay, so a defeat pays too; but never more than a victory.
TEST_F(TutorialsTest, EachBattlePaysOnceAndADefeatNoMoreThanAnyVictory) {
    struct Paid {
        int coins = 0;
        int medals = 0;
        std::size_t chests = 0;
    };
    int players = 0;
    const auto play = [&](const std::string& lesson, const char* loser) {
        const std::string name = concat("Pupil", ++players);
        Contender& ann = contender(name);
        const Player before = feature<Players>().get(ann.client.user());
        ann.client.send(REQ_TUTORIAL_BATTLE, {{KEY_TUTORIAL_BATTLE_NAME, lesson}});
        ann.enter();
        playUntil(ann, battle::BattleState::Moving);
        command(concat("tanks ", name, " ", loser, " health=0"));
        playUntil(ann, battle::BattleState::Finished);
        const Player& after = feature<Players>().get(ann.client.user());
        return Paid{after.coins - before.coins, after.medals - before.medals,
                    ann.actions.getArray(KEY_BATTLE_CHEST_RESULT).size()};
    };

    std::vector<Paid> victories;
    std::vector<Paid> defeats;
    for (const char* lesson : {"tutorialBattle1", "tutorialBattle2", "tutorialBattle4"}) {
        SCOPED_TRACE(lesson);
        victories.push_back(play(lesson, "enemies"));
        defeats.push_back(play(lesson, "self"));
        EXPECT_GT(defeats.back().medals, 0);
        EXPECT_EQ(defeats.back().chests, 1U) << "the next lesson opens a chest";
    }
    for (const Paid& defeat : defeats) {
        for (const Paid& victory : victories)
            EXPECT_TRUE(defeat.coins <= victory.coins && defeat.medals <= victory.medals);
    }

    Contender& ann = contender("Ann");
    for (int round = 0; round < 2; ++round) {
        begin(ann);
        command("tanks Ann self health=0");
        playUntil(ann, battle::BattleState::Finished);
        EXPECT_EQ(ann.actions.getArray(KEY_BATTLE_CHEST_RESULT).size(), round == 0 ? 1U : 0U);
    }
}

// The week's league counts the medals that a lesson pays as it counts a duel's, so the board and the top bar agree.
TEST_F(TutorialsTest, ALessonsMedalsCountInTheWeeksLeague) {
    Contender& ann = contender("Ann");
    begin(ann, "tutorialBattle4");
    command("tanks Ann enemies health=0");
    playUntil(ann, battle::BattleState::Finished);
    const int medals = feature<Players>().get(ann.client.user()).medals;
    ASSERT_GT(medals, 0);

    const TypedObject board = ann.client.call(REQ_USER_LEADERBOARD);
    const TypedArray& entries = board.getArray(KEY_LEADERBOARD_ENTRIES);
    const auto own = std::ranges::find_if(entries, [&](const TypedValue& entry) {
        return entry.asObject().getLong(KEY_DB_USER_ID) == ann.client.user();
    });
    ASSERT_NE(own, entries.end());
    EXPECT_EQ(own->asObject().getInt(KEY_LEADERBOARD_SCORE), medals);
}

}  // namespace
}  // namespace brannoc::localserver
