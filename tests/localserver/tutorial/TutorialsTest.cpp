#include "localserver/battle/BattleFixture.h"

namespace brannoc::localserver {
namespace {

class TutorialsTest : public BattleFixture {
protected:
    void begin(Contender& pupil) {
        pupil.client.send(REQ_TUTORIAL_BATTLE, {{KEY_TUTORIAL_BATTLE_NAME, "tutorialBattle1"}});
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

TEST_F(TutorialsTest, ThePrizeIsPaidEvenForADefeatButOnlyOnce) {
    Contender& ann = contender("Ann");
    for (int round = 0; round < 2; ++round) {
        begin(ann);
        command("tanks Ann self health=0");
        playUntil(ann, battle::BattleState::Finished);
        EXPECT_EQ(ann.actions.getArray(KEY_BATTLE_CHEST_RESULT).size(), round == 0 ? 1U : 0U);
    }
}

}  // namespace
}  // namespace brannoc::localserver
