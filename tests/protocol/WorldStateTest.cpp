#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Battle.h"
#include "protocol/BotAim.h"
#include "protocol/PlayerCards.h"
#include "protocol/WorldState.h"

#include <gtest/gtest.h>

namespace brannoc {

using battle::BattleState;

// The world is pinned as the wire holds it, key for key in the order written and type for type, and reads back whole
// from the document that the client and a stored battle hold.
TEST(WorldStateTest, AWholeWorldIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const TurretPlacement turret{{.ownerID = 7, .teamID = 1, .x = 120.5, .y = 300, .level = 3}, "sentry_turret", 80};
    const MinePlacement mine{
        {.ownerID = -2, .teamID = 0, .x = 640, .y = 410.25, .level = 2}, "land_mine", 12, "mine_small", MineBlast{}};
    const BotAimTurn turn{{.turnNum = 2, .state = BattleState::Aiming, .remainingMs = 800, .deliveryMarginMs = 2000},
                          10,
                          30.5,
                          700,
                          true};
    const WorldState world{.terrain = "0:1,2",
                           .angles = RecordsById<double>{{7, 45}, {-2, 135.5}},
                           .powers = RecordsById<double>{{7, 0.5}, {-2, 1}},
                           .locations = RecordsById<double>{{7, 300}, {-2, 1200}},
                           .healths = RecordsById<double>{{7, 100}, {-2, 62.5}},
                           .turrets = RecordsById<TurretPlacement>{{4, turret}},
                           .turretHealths = RecordsById<double>{{4, 80}},
                           .mines = RecordsById<MinePlacement>{{5, mine}},
                           .vanishedTankIds = std::vector<int>{-2},
                           .energies = RecordsById<int>{{7, 3}, {-2, 5}},
                           .decks = RecordsById<std::vector<std::string>>{{7, {"shell", "dome"}}, {-2, {}}},
                           .controlRevisions = RecordsById<int>{{7, 9}, {-2, 0}},
                           .weapons = RecordsById<TankWeapon>{{7, {"shell", 4}}, {-2, {"", 1}}},
                           .botAimTiming = BotAimTiming{turn, 0, false, false, {-2}},
                           .botAimTurns = {{-2, turn}},
                           .fuel = FuelState{.epoch = 3, .revision = 8, .maxFuel = 100, .fuels = {{7, 40}, {-2, 100}}}};

    const TypedObject turretWire{{KEY_OBJECT_ID, "sentry_turret"},
                                 {KEY_PLAYER_ID, 7},
                                 {KEY_TEAM_ID, 1},
                                 {KEY_X, 120.5},
                                 {KEY_Y, 300.0},
                                 {KEY_LEVEL, 3},
                                 {KEY_HEALTH, 80.0}};
    const TypedObject mineWire{{KEY_PLAYER_ID, -2},
                               {KEY_TEAM_ID, 0},
                               {KEY_X, 640.0},
                               {KEY_Y, 410.25},
                               {KEY_LEVEL, 2},
                               {KEY_WEAPON_ID, "land_mine"},
                               {KEY_RADIUS, 12.0},
                               {KEY_GRAPHIC_NAME, "mine_small"},
                               {KEY_MINE_PROPERTIES, TypedObject{{MINE_MAX_DAMAGE, 0.0},
                                                                 {MINE_DAMAGE_RANGE, 0},
                                                                 {MINE_DESTRUCTION_RANGE, 0},
                                                                 {MINE_DESTRUCTION_METHOD, 0}}}};
    const TypedObject wire{
        {KEY_BATTLE_TERRAIN_DATA, LongText{"0:1,2"}},
        {KEY_PLAYER_AIM_ANGLES, TypedObject{{"7", 45.0}, {"-2", 135.5}}},
        {KEY_PLAYER_AIM_POWERS, TypedObject{{"7", 0.5}, {"-2", 1.0}}},
        {KEY_PLAYER_LOCATIONS, TypedObject{{"7", 300.0}, {"-2", 1200.0}}},
        {KEY_PLAYER_HEALTHS, TypedObject{{"7", 100.0}, {"-2", 62.5}}},
        {KEY_TURRET_DATA, TypedObject{{"4", turretWire}}},
        {KEY_TURRET_HEALTHS, TypedObject{{"4", 80.0}}},
        {KEY_MINE_DATA, TypedObject{{"5", mineWire}}},
        {KEY_VANISHED_TANK_IDS, TypedArray{-2}},
        {KEY_CURRENT_ENERGIES, TypedObject{{"7", 3}, {"-2", 5}}},
        {KEY_USER_DECKS, TypedObject{{"7", TypedArray{"shell", "dome"}}, {"-2", TypedArray{}}}},
        {KEY_CONTROL_REVISIONS, TypedObject{{"7", 9}, {"-2", 0}}},
        {KEY_PLAYER_WEAPON_IDS, TypedObject{{"7", TypedObject{{KEY_CARTRIDGE_ID, "shell"}, {KEY_LEVEL, 4}}},
                                            {"-2", TypedObject{{KEY_CARTRIDGE_ID, ""}, {KEY_LEVEL, 1}}}}},
        {KEY_CONTROL_AIM_TIMING, botAimTimingDocument(*world.botAimTiming)},
        {KEY_BOT_AIM_ROTATIONS, TypedObject{{"-2", botAimTurnDocument(turn)}}},
        {KEY_MOVEMENT_EPOCH, 3},
        {KEY_FUEL_REVISION, 8},
        {KEY_MAX_FUEL, 100},
        {KEY_CURRENT_FUELS, TypedObject{{"7", 40}, {"-2", 100}}}};
    EXPECT_EQ(worldStateDocument(world), wire);
    EXPECT_EQ(readWorldState(wire.toValue()), world);
    // A stored battle holds the same message as JSON.
    EXPECT_EQ(readWorldState(parseJson(toJson(wire.toValue()))), world);
}

TEST(WorldStateTest, WhatAMessageDoesNotTellIsAbsent) {
    // A refresh tells the healths alone, and writes nothing else.
    const WorldState refresh{.healths = RecordsById<double>{{3, 20}}};
    const TypedObject refreshWire{{KEY_PLAYER_HEALTHS, TypedObject{{"3", 20.0}}}};
    EXPECT_EQ(worldStateDocument(refresh), refreshWire);
    EXPECT_EQ(readWorldState(refreshWire.toValue()), refresh);

    // A map that is no object, or a list that is no list, tells nothing; an entry without a usable id is left out.
    const WorldState loose = readWorldState(parseJson(R"({"key_player_aim_angles": 4,
        "key_vanished_tank_ids": {"1": 2}, "key_current_fuels": [1], "key_current_energies": {"a": 1, "2": null, "3": 6},
        "key_turret_data": {"1": {"key_object_id": "sentry"}}, "key_mine_data": {"2": {"key_mine_properties": 1}}})"));
    EXPECT_FALSE(loose.angles);
    EXPECT_FALSE(loose.vanishedTankIds);
    EXPECT_FALSE(loose.fuel);
    EXPECT_EQ(loose.energies, (RecordsById<int>{{3, 6}}));
    // What a turret or a mine leaves out stays absent, for the battle to fill with its own.
    EXPECT_EQ(loose.turrets, (RecordsById<TurretPlacement>{{1, {{}, "sentry", std::nullopt}}}));
    EXPECT_EQ(loose.mines, (RecordsById<MinePlacement>{{2, {}}}));
    EXPECT_EQ(minePlacementDocument({}),
              (TypedObject{{KEY_PLAYER_ID, 0}, {KEY_TEAM_ID, 0}, {KEY_LEVEL, 0}, {KEY_WEAPON_ID, ""}}));
}

// The field form puts every part at the top, and reads back as the same change.
TEST(WorldStateTest, AChangeOfStateReadsAlikeWholeAndInTheFieldForm) {
    const StateChange change{.heading = {.turn = 3, .state = BattleState::Aiming, .duration = 12},
                             .world = {.healths = RecordsById<double>{{7, 50}}},
                             .actions = {{KEY_HERO_FROZEN_TANK_IDS, TypedArray{7}}},
                             .matchRemaining = 30};
    const TypedObject whole = stateChangeDocument(change);
    EXPECT_EQ(whole, (TypedObject{{KEY_TURN_NO, 3},
                                  {KEY_BATTLE_STATE_NAME, VAL_BATTLE_STATE_AIMING},
                                  {KEY_BATTLE_STATE_TIME, 12},
                                  {KEY_BATTLE_SNAPSHOT, TypedObject{{KEY_PLAYER_HEALTHS, TypedObject{{"7", 50.0}}}}},
                                  {KEY_BATTLE_ACTIONS, change.actions},
                                  {KEY_BATTLE_MATCH_REMAINING, 30}}));

    const TypedObject fields = inFieldForm(whole);
    EXPECT_FALSE(fields.has(KEY_BATTLE_SNAPSHOT) || fields.has(KEY_BATTLE_ACTIONS));
    for (const TypedObject& form : {whole, fields}) {
        const StateChangeParts parts = readStateChange(form.toValue());
        EXPECT_EQ(parts.heading, change.heading);
        EXPECT_EQ(readWorldState(parts.sources.world), change.world);
        EXPECT_EQ(parts.sources.actions[KEY_HERO_FROZEN_TANK_IDS], change.actions.toValue()[KEY_HERO_FROZEN_TANK_IDS]);
        EXPECT_EQ(parts.matchRemaining, 30);
    }
    EXPECT_FALSE(readStateChange(stateChangeDocument({}).toValue()).matchRemaining);

    // What the actions gain is told beside what they held, and the rest of the change stays as it was.
    const TypedObject won = withActions(whole, {{KEY_BATTLE_WINNER, 1}});
    EXPECT_EQ(won.getObject(KEY_BATTLE_ACTIONS),
              (TypedObject{{KEY_HERO_FROZEN_TANK_IDS, TypedArray{7}}, {KEY_BATTLE_WINNER, 1}}));
    EXPECT_EQ(TypedObject(won).put(KEY_BATTLE_ACTIONS, change.actions), whole);
}

// A change in the field form tells of the state itself at the top, its driving epoch with the fuels; what it does not
// tell stays absent, and a name of no known state is kept for the logs and reads as none.
TEST(WorldStateTest, TheFieldFormTellsOfTheStateItselfAtTheTop) {
    const StateChange change{
        .heading = {.turn = 3, .state = BattleState::Moving, .duration = 6},
        .world = {.vanishedTankIds = std::vector{4}, .fuel = FuelState{.epoch = 2, .fuels = {{7, 90}}}},
        .matchRemaining = 30};
    EXPECT_EQ(readStateFields(inFieldForm(stateChangeDocument(change)).toValue()),
              (StateFields{.stateName = VAL_BATTLE_STATE_MOVING,
                           .state = BattleState::Moving,
                           .duration = 6,
                           .matchRemaining = 30,
                           .movementEpoch = 2,
                           .vanishedTankIds = std::vector{4}}));

    EXPECT_EQ(readStateFields(parseJson(R"({"key_player_healths": {"7": 50}})")), StateFields{});
    EXPECT_EQ(readStateFields(parseJson(R"({"key_battle_state_name": "val_battle_state_later"})")),
              (StateFields{.stateName = "val_battle_state_later", .state = BattleState::None}));
}

}  // namespace brannoc
