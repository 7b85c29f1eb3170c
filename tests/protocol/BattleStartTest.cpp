#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Battle.h"
#include "protocol/BattleStart.h"
#include "protocol/Tutorial.h"
#include "support/WireNameChecks.h"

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
                                .interaction = TutorialInteraction::AimTarget,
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

    TutorialStepState later = talk;
    later.interaction = WireWord<TutorialInteraction>::read("swim");
    EXPECT_EQ(readTutorialStepState(tutorialStepStateDocument(later).toValue()).interaction.word(), "swim")
        << "a word of a later lesson, kept as it came";
}

// Both ends speak these names of what a step waits for.
TEST(BattleStartTest, EachInteractionReadsBackFromItsName) {
    using enum TutorialInteraction;
    expectWireNames<TutorialInteraction>({{None, "none"},
                                          {Dialogue, "dialogue"},
                                          {AimTarget, "aim_target"},
                                          {AimParameters, "aim_parameters"},
                                          {Move, "move"},
                                          {SelectWeapon, "select_weapon"},
                                          {Fire, "fire"}});
}

// A lesson's battle opens with the version of its words, and with the step under way where one is, which only that
// step's id tells the reader; a battle that is no lesson says neither.
TEST(BattleStartTest, ALessonsOpeningCarriesItsVersionAndAnyStepUnderWay) {
    const TutorialStepState talk{
        .configVersion = 2, .stepId = "talk", .activationId = "a1", .interaction = TutorialInteraction::Dialogue};
    EXPECT_EQ(tutorialOpeningFields(2, talk), (TypedObject{{KEY_TUTORIAL_CONFIG_VERSION, 2},
                                                           {KEY_TUTORIAL_STEP_ID, "talk"},
                                                           {KEY_TUTORIAL_ACTIVATION_ID, "a1"},
                                                           {KEY_TUTORIAL_INTERACTION, "dialogue"}}));
    EXPECT_EQ(tutorialOpeningFields(2, std::nullopt), (TypedObject{{KEY_TUTORIAL_CONFIG_VERSION, 2}}));

    const TutorialOpening opened = readTutorialOpening(tutorialOpeningFields(2, talk).toValue());
    EXPECT_EQ(opened.configVersion, 2);
    EXPECT_EQ(opened.step, talk);
    const TutorialOpening between = readTutorialOpening(tutorialOpeningFields(2, std::nullopt).toValue());
    EXPECT_EQ(between.configVersion, 2);
    EXPECT_EQ(between.step, std::nullopt);
    const TutorialOpening none = readTutorialOpening(Value::object({{KEY_BATTLE_READY_TIMEOUT, 20}}));
    EXPECT_EQ(none.configVersion, std::nullopt);
    EXPECT_EQ(none.step, std::nullopt);
}

}  // namespace brannoc
