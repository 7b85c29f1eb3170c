#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Battle.h"
#include "protocol/BattleState.h"
#include "protocol/BotAim.h"
#include "protocol/StateHeading.h"

#include <gtest/gtest.h>

namespace brannoc {

using battle::BattleState;

// Each record is pinned as the wire holds it, field for field and type for type, and reads back whole from the
// document that the client and a stored battle hold.
TEST(BattleStateTest, AHeadingIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const StateHeading heading{.turn = 3, .state = BattleState::Shooting, .duration = 12};
    const TypedObject wire{
        {KEY_TURN_NO, 3}, {KEY_BATTLE_STATE_NAME, VAL_BATTLE_STATE_SHOOTING}, {KEY_BATTLE_STATE_TIME, 12}};
    EXPECT_EQ(stateHeadingDocument(heading), wire);
    EXPECT_EQ(readStateHeading(wire.toValue()), heading);
    // Before the first state the name is empty, which reads back as none, as does a name that the battle does not know.
    EXPECT_EQ(stateHeadingDocument({})[KEY_BATTLE_STATE_NAME], TypedValue(""));
    EXPECT_EQ(readStateHeading(Value::object({{KEY_BATTLE_STATE_NAME, "val_battle_state_dancing"}})), StateHeading{});
}

TEST(BattleStateTest, FuelsAreWrittenAsTheWireHoldsThemAndReadBackInTheirOrder) {
    const FuelBaseline baseline{.generation = 2,
                                .acceptedSequence = 5,
                                .drivingMs = 120.5,
                                .remainder = 0.25,
                                .drainPerSecond = 10,
                                .aimingMoveAmount = 30,
                                .aimingMoveRemaining = 12.5};
    const TypedObject baselineWire{{KEY_MOVEMENT_GENERATION, 2},      {KEY_MOVEMENT_ACCEPTED_SEQUENCE, 5},
                                   {KEY_MOVEMENT_DRIVING_MS, 120.5},  {KEY_FUEL_REMAINDER, 0.25},
                                   {KEY_FUEL_DRAIN_PER_SECOND, 10.0}, {KEY_AIMING_MOVE_AMOUNT, 30.0},
                                   {KEY_AIMING_MOVE_REMAINING, 12.5}};
    EXPECT_EQ(fuelBaselineDocument(baseline), baselineWire);
    EXPECT_EQ(readFuelBaseline(baselineWire.toValue()), baseline);

    // The fuels keep the order in which the server writes its fighters, which is not the order of their ids.
    const FuelState state{.epoch = 3,
                          .revision = 8,
                          .maxFuel = 100,
                          .fuels = {{9, 40}, {2, 100}},
                          .baselines = RecordsById<FuelBaseline>{{9, baseline}, {2, {}}}};
    const TypedObject wire{{KEY_MOVEMENT_EPOCH, 3},
                           {KEY_FUEL_REVISION, 8},
                           {KEY_MAX_FUEL, 100},
                           {KEY_CURRENT_FUELS, TypedObject{{"9", 40}, {"2", 100}}},
                           {KEY_FUEL_BASELINES, TypedObject{{"9", baselineWire}, {"2", TypedObject{}}}}};
    EXPECT_EQ(fuelStateDocument(state), wire);
    EXPECT_EQ(readFuelState(wire.toValue()), state);

    // The receiver's own figures stand at the top, after the baselines, and only where there are some.
    FuelState told = state;
    told.own = {.generation = 4, .acceptedSequence = 6, .correctionReason = "speed"};
    const TypedObject toldWire = TypedObject(wire).merge(
        {{KEY_MOVEMENT_GENERATION, 4}, {KEY_MOVEMENT_ACCEPTED_SEQUENCE, 6}, {KEY_MOVEMENT_CORRECTION_REASON, "speed"}});
    EXPECT_EQ(fuelStateDocument(told), toldWire);
    EXPECT_EQ(readFuelState(toldWire.toValue()), told);

    // A message without baselines has none, which differs from baselines that say nothing; an id that is no number
    // and an empty entry are left out.
    const FuelState loose =
        readFuelState(Value::object({{KEY_CURRENT_FUELS, Value::object({{"4", 7}, {"tank", 3}, {"5", Value()}})}}));
    EXPECT_EQ(loose.fuels, (RecordsById<int>{{4, 7}}));
    EXPECT_FALSE(loose.baselines);
    EXPECT_FALSE(loose.maxFuel);
}

TEST(BattleStateTest, BotAimsAreWrittenAsTheWireHoldsThemAndReadBackWhole) {
    const BotAimTiming timing{
        {.turnNum = 4, .state = BattleState::Moving, .remainingMs = 9000, .deliveryMarginMs = 2000},
        0,
        true,
        false,
        {7, 11}};
    const TypedObject timingWire{{BOT_AIM_TURN, 4},
                                 {BOT_AIM_STATE, VAL_BATTLE_STATE_MOVING},
                                 {BOT_AIM_REMAINING_MS, 9000},
                                 {BOT_AIM_DELIVERY_MARGIN_MS, 2000},
                                 {BOT_AIM_PRE_DEADLINE_MS, 0},
                                 {BOT_AIM_COSMETIC, true},
                                 {BOT_AIM_BOT_IDS, TypedArray{7, 11}},
                                 {BOT_AIM_NATURAL_PREPARATION, false}};
    EXPECT_EQ(botAimTimingDocument(timing), timingWire);
    EXPECT_EQ(readBotAimTiming(timingWire.toValue()), timing);
    EXPECT_FALSE(readBotAimTiming(Value(3)));

    // Only a smooth turn writes the motion that it is a slice of.
    const BotAimTurn turn{{.turnNum = 4, .state = BattleState::Aiming, .remainingMs = 500, .deliveryMarginMs = 2000},
                          10.5,
                          40,
                          1500,
                          true};
    EXPECT_EQ(botAimTurnDocument(turn), (TypedObject{{BOT_AIM_TURN, 4},
                                                     {BOT_AIM_STATE, VAL_BATTLE_STATE_AIMING},
                                                     {BOT_AIM_REMAINING_MS, 500},
                                                     {BOT_AIM_DELIVERY_MARGIN_MS, 2000},
                                                     {BOT_AIM_FROM_ANGLE, 10.5},
                                                     {BOT_AIM_TARGET_ANGLE, 40.0},
                                                     {BOT_AIM_DURATION_MS, 1500},
                                                     {BOT_AIM_FINAL_DECISION, true}}));
    BotAimTurn smooth = turn;
    smooth.smooth = true;
    smooth.startDelayMs = 100;
    smooth.motionElapsedMs = 300;
    smooth.motionDurationMs = 2000;
    smooth.motionFromAngle = 5;
    for (const BotAimTurn& each : {turn, smooth})
        EXPECT_EQ(readBotAimTurn(botAimTurnDocument(each).toValue()), each);

    // A state that the battle does not know reads as none.
    EXPECT_EQ(readBotAimTurn(Value::object({{BOT_AIM_STATE, "val_battle_state_dancing"}})).state, BattleState::None);
}

}  // namespace brannoc
