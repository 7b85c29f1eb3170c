#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/Battle.h"
#include "protocol/PlayerCards.h"
#include "protocol/TurnActions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brannoc {

using battle::BattleState;

// Each part is pinned as the wire holds it, key for key in the order written and type for type, and reads back whole
// from the document that the client and a stored battle hold.
TEST(TurnActionsTest, EachPartIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    const ShotVolley volley{.randoms = std::vector{0.25, 0.5},
                            .shots = std::vector<PlannedShot>{{Shooter::Turret, 9, ShotAim{30.5, 0.75}, std::nullopt},
                                                              {Shooter::Tank, -3, std::nullopt, "shell"}}};
    EXPECT_EQ(
        shotVolleyDocument(volley),
        (TypedObject{
            {KEY_BATTLE_RANDOMS, std::vector{0.25, 0.5}},
            {KEY_BATTLE_SHOT_PLAN,
             TypedArray{
                 TypedObject{
                     {KEY_SHOOTER_TYPE, "turret"}, {KEY_PLAYER_ID, 9}, {KEY_AIM_ANGLE, 30.5}, {KEY_AIM_POWER, 0.75}},
                 TypedObject{{KEY_SHOOTER_TYPE, "tank"}, {KEY_PLAYER_ID, -3}, {KEY_CARTRIDGE_ID, "shell"}}}}}));
    EXPECT_EQ(readShotVolley(shotVolleyDocument(volley).toValue()), volley);

    const std::vector<IceDamage> ice{{7, -3, 12.5, 80}};
    EXPECT_EQ(
        iceDamagesDocument(ice),
        (TypedObject{{KEY_HERO_ICE_DAMAGE_ACTIONS,
                      TypedArray{TypedObject{
                          {ICE_OWNER_ID, 7}, {ICE_TARGET_ID, -3}, {ICE_DAMAGE, 12.5}, {ICE_HEALTH_BEFORE, 80.0}}}}}));
    EXPECT_EQ(readIceDamages(iceDamagesDocument(ice).toValue()), ice);

    const std::vector<HeroScore> scores{{.tankID = -3, .savedTank = true}, {7, false, 2, 4, BattleState::Scoring}};
    EXPECT_EQ(
        heroScoresDocument(scores),
        (TypedObject{{KEY_HERO_SCORE_ACTIONS, TypedArray{TypedObject{{KEY_DB_USER_ID, -3}, {KEY_BOOL_VALUE, true}},
                                                         TypedObject{{KEY_DB_USER_ID, 7},
                                                                     {KEY_BOOL_VALUE, false},
                                                                     {SCORE_ENERGY_DELTA, 2},
                                                                     {SCORE_TURN, 4},
                                                                     {SCORE_STATE, VAL_BATTLE_STATE_SCORING}}}}}));
    EXPECT_EQ(readHeroScores(heroScoresDocument(scores).toValue()), scores);
}

// A stored battle is read as it was kept, and what cannot be used is left out or reads as the battle expects it.
TEST(TurnActionsTest, WhatCannotBeUsedIsLeftOutOrReadsAsItsFallback) {
    const Value actions = parseJson(R"({
        "key_battle_shot_plan": [{"key_player_id": 1}, {"key_shooter_type": "drone", "key_player_id": -3},
                                 {"key_shooter_type": "turret", "key_player_id": 9, "key_aim_angle": 1}],
        "key_hero_ice_damage_actions": [{"ownerID": 7}, {"ownerID": 7, "targetID": -3}],
        "key_hero_score_actions": [5, {"key_db_user_id": 7, "energyDelta": null, "turnNum": 2, "state": "resting"}]})");

    const ShotVolley volley = readShotVolley(actions);
    EXPECT_EQ(volley.randoms, std::nullopt);
    EXPECT_EQ(volley.shots, (std::vector<PlannedShot>{{Shooter::Tank, -3}, {Shooter::Turret, 9}}))
        << "a shot without a shooter is left out, an unknown one fires as a tank, an aim needs both numbers";

    const auto ice = readIceDamages(actions).value();
    ASSERT_EQ(ice.size(), 1U);
    EXPECT_TRUE(std::isnan(ice[0].damage) && std::isnan(ice[0].healthBefore));

    const auto scores = readHeroScores(actions).value();
    ASSERT_EQ(scores.size(), 1U);
    ASSERT_TRUE(scores[0].energyDelta);
    EXPECT_TRUE(std::isnan(*scores[0].energyDelta)) << "a delta that is there counts, for the battle to refuse";
    EXPECT_EQ(scores[0].turn, 2);
    EXPECT_EQ(scores[0].state, BattleState::None);

    // A list that is no list is no list at all, which the client reports, rather than an empty one.
    const Value loose = parseJson(R"({"key_battle_rnd": 3, "key_battle_shot_plan": {}, "key_hero_score_actions": "",
                                      "key_hero_ice_damage_actions": []})");
    EXPECT_EQ(readShotVolley(loose), ShotVolley{});
    EXPECT_EQ(readHeroScores(loose), std::nullopt);
    EXPECT_EQ(readIceDamages(loose), std::vector<IceDamage>());
}

}  // namespace brannoc
