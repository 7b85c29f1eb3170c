/*
 * Pins the wire form of three battle replies: the sync of a player's controls, the acknowledgement
 * of a movement, and the teammates' picked weapons. A filled record goes through its document
 * writer, and the result is compared with a literal layout or object. The written document then
 * goes through the matching reader and must equal the record it came from. Optional parts are
 * switched on and off between the copies, so that a missing key and a default value stay distinct.
 */
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Battle.h"
#include "protocol/BattleReplies.h"
#include "protocol/BotAim.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {

// Each answer is pinned as the room sends it, key for key in its order and type for type, and reads back whole.
TEST(BattleRepliesTest, EachAnswerIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    // The inner braces fill the base part of the turn, so the members that it adds are set by name
    // below.
    BotAimTurn turn{{.turnNum = 2, .state = battle::BattleState::Aiming, .remainingMs = 900, .deliveryMarginMs = 200}};
    turn.fromAngle = 0.5;
    turn.targetAngle = 1.25;
    turn.durationMs = 400;
    const ControlSync aim{.userID = -2, .angle = 1.25, .power = 0.75, .revision = 4, .rotation = turn};
    // The digits after a key are its type on the wire: 4 for the whole numbers, 6 for the angle
    // and the power, 16 for the nested turn. With neither weapon nor verdict set, no key for them
    // may appear.
    EXPECT_EQ(layoutOf(controlSyncDocument(aim)),
              concat(KEY_DB_USER_ID, ":4 ", KEY_CONTROL_ANGLE, ":6 ", KEY_CONTROL_POWER, ":6 ", KEY_CONTROL_REVISION,
                     ":4 ", KEY_CONTROL_ROTATION, ":16"));
    // A shot's verdict names the card that it went with, and a refusal says why.
    const ControlSync refused{.userID = 7,
                              .angle = 0.5,
                              .power = 0.25,
                              .revision = 9,
                              .weapon = "shell",
                              .fire = FireVerdict{false, 3, "wrong_turn"}};
    // Angle and power go out as floats. The figures used here, such as 0.25 and 1.25, are exact in
    // binary, so narrowing them cannot upset the comparison after reading.
    EXPECT_EQ(controlSyncDocument(refused), (TypedObject{{KEY_DB_USER_ID, 7},
                                                         {KEY_CONTROL_ANGLE, 0.5F},
                                                         {KEY_CONTROL_POWER, 0.25F},
                                                         {KEY_CONTROL_REVISION, 9},
                                                         {KEY_SUCCESS, false},
                                                         {KEY_TURN_NO, 3},
                                                         {KEY_CONTROL_WEAPON, "shell"},
                                                         {KEY_REASON, "wrong_turn"}}));
    // An accepted shot has an empty reason, which is left out instead of being written as empty
    // text, and the reader has to turn the missing key back into an empty reason.
    ControlSync taken = refused;
    taken.fire = FireVerdict{true, 3, ""};
    EXPECT_FALSE(controlSyncDocument(taken).has(KEY_REASON));
    // The first of these has no verdict at all, which must not come back as a refusal.
    for (const ControlSync& sync : {aim, refused, taken})
        EXPECT_EQ(readControlSync(controlSyncDocument(sync)), sync);

    // The player's own baseline goes first, and the reason why the tank was moved last.
    const MovementAck corrected{.baseline = {.generation = 2, .acceptedSequence = 5, .correctionReason = "speed"},
                                .epoch = 3,
                                .location = 310.5,
                                .fuelRevision = 8,
                                .fuel = 40,
                                .maxFuel = 100,
                                .corrected = true};
    EXPECT_EQ(movementAckDocument(corrected), (TypedObject{{KEY_MOVEMENT_GENERATION, 2},
                                                           {KEY_MOVEMENT_ACCEPTED_SEQUENCE, 5},
                                                           {KEY_MOVEMENT_EPOCH, 3},
                                                           {KEY_POSITION, 310.5F},
                                                           {KEY_FUEL_REVISION, 8},
                                                           {KEY_CURRENT_FUEL, 40},
                                                           {KEY_MAX_FUEL, 100},
                                                           {KEY_MOVEMENT_CORRECTED, true},
                                                           {KEY_MOVEMENT_CORRECTION_REASON, "speed"}}));
    // Baselines by player id are optional: the first record has none and this one has an entry for
    // id 8, and reading must keep the two apart.
    MovementAck withAll = corrected;
    withAll.baselines = RecordsById<FuelBaseline>{{8, {.drivingMs = 40.0}}};
    for (const MovementAck& ack : {corrected, withAll})
        EXPECT_EQ(readMovementAck(movementAckDocument(ack)), ack);
    // -1 marks a fuel that was not told, since 0 would be a fuel figure in its own right.
    EXPECT_EQ(readMovementAck({}).fuel, -1) << "no fuel named";

    // The ids become the keys themselves, as decimal text and with no object around them: 7 turns
    // into "7" and must be parsed back into a number.
    const RecordsById<std::string> picks{{7, "shell"}};
    EXPECT_EQ(teammateWeaponsDocument(picks), (TypedObject{{"7", "shell"}}));
    EXPECT_EQ(readTeammateWeapons(teammateWeaponsDocument(picks)), picks);
}

}  // namespace brannoc
