#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Battle.h"
#include "protocol/BattleStart.h"
#include "protocol/Tutorial.h"

#include <gtest/gtest.h>

namespace brannoc {

// The countdown and a lesson's step are pinned as the room sends them, key for key in their order, and read back
// whole from the typed object's value, as the start data and a stored battle are read.
TEST(BattleStartTest, TheCountdownAndALessonsStepAreWrittenAsTheWireHoldsThemAndReadBackWhole) {
    const StartCountdown countdown{.timeout = 20, .remaining = 14};
    EXPECT_EQ(startCountdownDocument(countdown),
              (TypedObject{{KEY_BATTLE_READY_TIMEOUT, 20}, {KEY_BATTLE_READY_REMAINING, 14}}));
    EXPECT_EQ(readStartCountdown(startCountdownDocument(countdown).toValue()), countdown);
    EXPECT_EQ(readStartCountdown(Value::object({{KEY_BATTLE_READY_TIMEOUT, 20}})), std::nullopt) << "half a countdown";

    const TutorialStepState aim{.configVersion = 2,
                                .stepId = "aim",
                                .activationId = "aim#1",
                                .interaction = "aim_target",
                                .allowedWeapon = "shell"};
    EXPECT_EQ(tutorialStepStateDocument(aim), (TypedObject{{KEY_TUTORIAL_STEP_ID, "aim"},
                                                           {KEY_TUTORIAL_ACTIVATION_ID, "aim#1"},
                                                           {KEY_TUTORIAL_CONFIG_VERSION, 2},
                                                           {KEY_TUTORIAL_INTERACTION, "aim_target"},
                                                           {KEY_TUTORIAL_ALLOWED_WEAPON, "shell"}}));
    TutorialStepState talk = aim;
    talk.allowedWeapon.reset();
    EXPECT_FALSE(tutorialStepStateDocument(talk).has(KEY_TUTORIAL_ALLOWED_WEAPON));
    for (const TutorialStepState& step : {aim, talk})
        EXPECT_EQ(readTutorialStepState(tutorialStepStateDocument(step).toValue()), step);
}

}  // namespace brannoc
