/*
 * Pins the wire form of what is exchanged during a battle: shots, movement, weapon picks, emotes
 * and tutorial steps. Each record is written, compared with a typed object that fixes keys and
 * wire types, and read back to an equal record. The remaining tests cover the words of the
 * refusals and what the readers make of numbers that are absent or of another type. Several
 * records use optional fields, and much of the checking is about keeping an unset field apart from
 * an empty or zero one.
 */
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/BattleMoves.h"
#include "protocol/BattleReplies.h"
#include "protocol/PlayerCards.h"
#include "protocol/Tutorial.h"
#include "support/WireNameChecks.h"

#include <cmath>

#include <gtest/gtest.h>

namespace brannoc {

// Each record is pinned as the wire holds it, field for field and type for type, since the other end reads those
// types; and it reads back into the same record.
TEST(BattleMovesTest, EachRecordIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    // The record's angle and power are doubles but travel as 32-bit floats. Values such as 0.25
    // and 0.5 are exact in both, so the round trip can be compared for equality; 0.1 would come
    // back as a slightly different double.
    const BattleControl shot{.angle = 0.25, .power = 0.5, .fire = true, .weapon = "shell", .turn = 3, .revision = 8};
    EXPECT_EQ(battleControlRequest(shot), (TypedObject{{KEY_CONTROL_ANGLE, 0.25F},
                                                       {KEY_CONTROL_POWER, 0.5F},
                                                       {KEY_CONTROL_FIRE, true},
                                                       {KEY_CONTROL_WEAPON, LongText{"shell"}},
                                                       {KEY_TURN_NO, 3},
                                                       {KEY_CONTROL_REVISION, 8}}));
    EXPECT_EQ(readBattleControl(battleControlRequest(shot)), shot);
    // Even the fire flag is left out when unset, so the receiver can tell "not mentioned" from
    // "false".
    EXPECT_EQ(battleControlRequest({}), TypedObject()) << "only what is set is sent";

    // Unlike a control, a sample is written in full: the final flag and the generation are not set
    // here and still go out as false and 0. The position is a 32-bit float, while the driving time
    // stays a double.
    const MovementSample sample{.epoch = 2, .sequence = 5, .positionX = 310.5, .nextDirection = -1, .drivingMs = 40};
    EXPECT_EQ(movementSampleRequest(sample), (TypedObject{{KEY_MOVEMENT_EPOCH, 2},
                                                          {KEY_MOVEMENT_SEQUENCE, 5},
                                                          {KEY_POSITION, 310.5F},
                                                          {KEY_MOVEMENT_NEXT_DIRECTION, -1},
                                                          {KEY_MOVEMENT_FINAL, false},
                                                          {KEY_MOVEMENT_GENERATION, 0},
                                                          {KEY_MOVEMENT_DRIVING_MS, 40.0}}));
    EXPECT_EQ(readMovementSample(movementSampleRequest(sample)), sample);

    // The three lists run in parallel, one index per player: player 7 has sequence 2 and position
    // 300.5, player -1 has sequence 0 and position 12. Their lengths and order must therefore stay
    // in step.
    const PositionsDelta delta{.epoch = 4, .playerIDs = {7, -1}, .sequences = {2, 0}, .positions = {300.5, 12}};
    EXPECT_EQ(positionsDeltaDocument(delta), (TypedObject{{KEY_MOVEMENT_EPOCH, 4},
                                                          {KEY_MOVEMENT_PLAYER_IDS, std::vector{7, -1}},
                                                          {KEY_MOVEMENT_SEQUENCES, std::vector{2, 0}},
                                                          {KEY_MOVEMENT_POSITIONS, std::vector{300.5F, 12.0F}}}));
    EXPECT_EQ(readPositionsDelta(positionsDeltaDocument(delta)), delta);

    // A pick uses the same key and long text type as the weapon in a control, and its reader gives
    // back the bare name, not a record.
    EXPECT_EQ(weaponPickRequest("shell"), (TypedObject{{KEY_CONTROL_WEAPON, LongText{"shell"}}}));
    EXPECT_EQ(readWeaponPick(weaponPickRequest("shell")), "shell");

    // The server's router adds a success that an answer leaves out at its end, where a taken pick writes it.
    const WeaponSelection taken{.success = true, .userID = 7, .cartridgeID = "shell", .level = 2};
    // Success is left at its default here, which the wire shows as false.
    const WeaponSelection tooLate{.reason = "battle_pick_too_late"};
    EXPECT_EQ(weaponSelectionDocument(taken),
              (TypedObject{{KEY_DB_USER_ID, 7}, {KEY_CARTRIDGE_ID, "shell"}, {KEY_LEVEL, 2}, {KEY_SUCCESS, true}}));
    // A refusal carries only its outcome and reason; the player, cartridge and level are left out,
    // and the reader must restore their defaults for the records to be equal.
    EXPECT_EQ(weaponSelectionDocument(tooLate),
              (TypedObject{{KEY_SUCCESS, false}, {KEY_REASON, "battle_pick_too_late"}}));
    for (const WeaponSelection& selection : {taken, tooLate})
        EXPECT_EQ(readWeaponSelection(weaponSelectionDocument(selection)), selection);

    const BattleEmote emote{7, "emote_gg"};
    EXPECT_EQ(battleEmoteDocument(emote), (TypedObject{{KEY_DB_USER_ID, 7}, {KEY_EMOTE_ID, "emote_gg"}}));
    EXPECT_EQ(readBattleEmote(battleEmoteDocument(emote)), emote);

    // The last member is unset, so no key is written for it. The three ids travel as long text in
    // this request, whereas the result below carries the same keys as plain text.
    const TutorialStepCompletion aimed{"duel:step1", "activation2", "activation2:90", 0.75, std::nullopt};
    EXPECT_EQ(tutorialStepCompletionRequest(aimed), (TypedObject{{KEY_TUTORIAL_STEP_ID, LongText{"duel:step1"}},
                                                                 {KEY_TUTORIAL_ACTIVATION_ID, LongText{"activation2"}},
                                                                 {KEY_TUTORIAL_REQUEST_ID, LongText{"activation2:90"}},
                                                                 {KEY_CONTROL_ANGLE, 0.75F}}));
    EXPECT_EQ(readTutorialStepCompletion(tutorialStepCompletionRequest(aimed)), aimed);

    // The step's end that a completion asked for names both; a step that ends by itself names no completion, and a
    // refusal no step.
    const TutorialStepResult ended{"activation2:90", true, "", "duel:step1", "activation2"};
    // No request id at all, because nobody asked for this end; the refusal on the next line has an
    // empty one instead.
    const TutorialStepResult endedAlone{std::nullopt, true, "", "duel:step1", "activation2"};
    const TutorialStepResult stale{"", false, "stale_step", std::nullopt, std::nullopt};
    EXPECT_EQ(tutorialStepResultDocument(ended), (TypedObject{{KEY_TUTORIAL_REQUEST_ID, "activation2:90"},
                                                              {KEY_TUTORIAL_STEP_ID, "duel:step1"},
                                                              {KEY_TUTORIAL_ACTIVATION_ID, "activation2"},
                                                              {KEY_SUCCESS, true}}));
    // Only the keys are compared, since the values match the case above. The list shows that the
    // request id is missing, not written as empty.
    EXPECT_EQ(tutorialStepResultDocument(endedAlone).keys(),
              (StringArray{KEY_TUTORIAL_STEP_ID, KEY_TUTORIAL_ACTIVATION_ID, KEY_SUCCESS}));
    // The empty request id is still written. Treating empty as absent would make this refusal read
    // back as one without a request, and the loop below would fail.
    EXPECT_EQ(tutorialStepResultDocument(stale),
              (TypedObject{{KEY_TUTORIAL_REQUEST_ID, ""}, {KEY_SUCCESS, false}, {KEY_REASON, "stale_step"}}));
    for (const TutorialStepResult& result : {ended, endedAlone, stale})
        EXPECT_EQ(readTutorialStepResult(tutorialStepResultDocument(result)), result);
}

// Why the room refuses a pick, a shot or a lesson's step, as the other end reads it.
TEST(BattleMovesTest, EachRefusalOfTheRoomReadsBackFromItsName) {
    // "battle_pick_too_late" is the same word as the reason in the refused selection above, which
    // travels there as text.
    expectWireNames<PickRefusal>({{PickRefusal::TooLate, "battle_pick_too_late"},
                                  {PickRefusal::Unavailable, "battle_pick_unavailable"},
                                  {PickRefusal::TooCostly, "battle_pick_too_costly"}});
    expectWireNames<FireObjection>({{FireObjection::WrongTurn, "wrong_turn"},
                                    {FireObjection::NotAllowed, "not_allowed"},
                                    {FireObjection::WeaponMismatch, "weapon_mismatch"},
                                    {FireObjection::InvalidAim, "invalid_aim"}});
    // "invalid_aim" is also a word of the shot's objections, so a word has meaning only together
    // with the type that it is read as.
    expectWireNames<TutorialStepRefusal>({{TutorialStepRefusal::StaleStep, "stale_step"},
                                          {TutorialStepRefusal::InvalidAim, "invalid_aim"},
                                          {TutorialStepRefusal::WrongInteraction, "wrong_interaction"}});
}

// An aim's number of another type is absent, so that the server keeps the tank's own aim rather than turning it to 0,
// and a sample without a number for its position stands nowhere, so that it is refused.
TEST(BattleMovesTest, NumbersOfAnotherTypeReadAsAbsent) {
    // The text "0.5" looks like a number and true could be converted to one, but neither is
    // accepted: the wire type decides, not the content.
    const TypedObject mistyped{{KEY_CONTROL_ANGLE, "0.5"}, {KEY_CONTROL_POWER, true}, {KEY_POSITION, "300"}};
    const BattleControl control = readBattleControl(mistyped);
    EXPECT_FALSE(control.angle);
    EXPECT_FALSE(control.power);
    // NaN is equal to nothing, not even itself, so an equality check could not confirm it. A
    // missing position gives the same result as a mistyped one.
    EXPECT_TRUE(std::isnan(readMovementSample(mistyped).positionX));
    EXPECT_TRUE(std::isnan(readMovementSample(TypedObject()).positionX));
    // An integer is the one other type shown to be taken: 3 is widened to 3.0.
    EXPECT_EQ(readBattleControl(TypedObject{{KEY_CONTROL_ANGLE, 3}}).angle, 3.0) << "a whole number is a number";
}

}  // namespace brannoc
