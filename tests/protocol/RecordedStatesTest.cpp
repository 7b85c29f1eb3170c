#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Battle.h"
#include "protocol/RecordedBattle.h"
#include "protocol/RecordedStates.h"
#include "protocol/StoredFrame.h"
#include "protocol/WorldState.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

/// What a frame holds, read back member by member through the readers of the room's messages that a replay plays it
/// through.
RecordedState readRecordedState(const Value& frame) {
    WorldState world = readWorldState(frame);
    const bool hasFuels = world.fuel.has_value();
    return {.seconds = frame[KEY_BATTLE_STATE_TIME].optionalInt(),
            .heard = frame.has(KEY_BATTLE_SNAPSHOT)
                         ? std::optional(StateSources{frame[KEY_BATTLE_SNAPSHOT], frame[KEY_BATTLE_ACTIONS]})
                         : std::nullopt,
            .locations = std::move(world.locations),
            .angles = std::move(world.angles),
            .powers = std::move(world.powers),
            .weapons = std::move(world.weapons),
            .randoms = readShotVolley(frame).randoms,
            .energies = std::move(world.energies),
            .fuels = hasFuels ? std::optional(std::move(world.fuel->fuels)) : std::nullopt,
            .maxFuel = hasFuels ? world.fuel->maxFuel : std::nullopt,
            .terrain = std::move(world.terrain),
            .healths = std::move(world.healths),
            .turretHealths = std::move(world.turretHealths),
            .heroScores = readHeroScores(frame),
            .effects = readHeroEffects(frame)};
}

const RecordedState EVERY_MEMBER{
    .seconds = 12,
    .heard = StateSources{parseJson(R"({"key_player_healths": {"7": 90}})"), parseJson(R"({"key_battle_rnd": [0.5]})")},
    .locations = RecordsById<double>{{-1, 1184.5}, {7, 440}},
    .angles = RecordsById<double>{{-1, 0.25}, {7, 0.5}},
    .powers = RecordsById<double>{{-1, 0.75}, {7, 1}},
    .weapons = RecordsById<TankWeapon>{{7, {"shell", 3}}},
    .randoms = std::vector<double>{0.125, 0.5},
    .energies = RecordsById<int>{{7, 4}},
    .fuels = RecordsById<int>{{7, 60}},
    .maxFuel = 100,
    .terrain = "ground",
    .healths = RecordsById<double>{{-1, 80}, {7, 55.5}},
    .turretHealths = RecordsById<double>{{30, 20}},
    .heroScores = std::vector<HeroScore>{{.tankID = 7, .savedTank = true, .energyDelta = 2, .turn = 3}},
    .effects = {.frozenTankIDs = std::vector<int>{-1}, .aimScrambles = std::vector<AimScramble>{{7, -1}}}};

}  // namespace

// Every member goes in the order that the file has always had, which is not the room's, and reads back whole through
// the room's readers.
TEST(RecordedStatesTest, AStateReadsBackAsWrittenInTheFilesOrder) {
    const Value frame = recordedStateDocument(EVERY_MEMBER);
    EXPECT_EQ(
        toJson(frame),
        R"({"key_battle_state_time":12,"key_battle_snapshot":{"key_player_healths":{"7":90}},)"
        R"("key_battle_actions":{"key_battle_rnd":[0.5]},"key_player_locations":{"-1":1184.5,"7":440},)"
        R"("key_player_aim_angles":{"-1":0.25,"7":0.5},"key_player_aim_powers":{"-1":0.75,"7":1},)"
        R"("key_player_weapon_ids":{"7":{"key_cartridge_id":"shell","key_level":3}},)"
        R"("key_battle_rnd":[0.125,0.5],"key_current_energies":{"7":4},"key_current_fuels":{"7":60},)"
        R"("key_max_fuel":100,"key_terrain_data":"ground","key_player_healths":{"-1":80,"7":55.5},)"
        R"("key_turret_healths":{"30":20},)"
        R"("key_hero_score_actions":[{"key_db_user_id":7,"key_bool_value":true,"energyDelta":2,"turnNum":3}],)"
        R"("key_hero_frozen_tank_ids":[-1],"key_hero_aim_scrambles":[{"key_db_user_id":7,"key_target_user_id":-1}]})");
    EXPECT_EQ(readRecordedState(frame), EVERY_MEMBER);
    EXPECT_EQ(toJson(recordedStateDocument({})), "{}");
}

// A file that an earlier build recorded is written again, state by state, byte for byte from what its frames read as;
// the start data and the result have writers of their own.
TEST(RecordedStatesTest, AnEarlierRecordingsStatesAreWrittenAsTheyWere) {
    RecordedBattle battle = readRecordedBattle(parseJson(readFile(RECORDED_DUEL)));
    ASSERT_EQ(battle.frames.size(), 6U);
    for (StoredFrame& frame : battle.frames) {
        if (frame.stateName == "init" || frame.stateName == "val_battle_state_finished")
            continue;
        frame.payload.erase("key_battle_state_name");
        EXPECT_EQ(toJson(recordedStateDocument(readRecordedState(frame.payload))), toJson(frame.payload))
            << frame.stateName;
    }
}

// A score's gain goes as a whole number: one that came as no number is written as none gained, not as whatever the
// conversion of not a number gives.
TEST(RecordedStatesTest, AGainIsWrittenAsAWholeNumber) {
    for (const auto& [delta, written] : {std::pair{R"("x")", 0.0}, {"2.75", 2.0}, {"-3", -3.0}}) {
        const RecordedState state = readRecordedState(
            parseJson(concat(R"({"key_hero_score_actions": [{"key_db_user_id": 7, "energyDelta": )", delta, "}]}")));
        EXPECT_EQ(readRecordedState(recordedStateDocument(state)).heroScores->at(0).energyDelta, written) << delta;
    }
}

// Older recordings hold a map battle's results as loose keys; those of the map's answers and what is no record are left
// to others.
TEST(RecordedStatesTest, AnOlderRecordingsLooseMapResultsStillRead) {
    const Value actions = parseJson(R"({"key_kesh_map_battle_results": [
        {"key_kesh_map_battle_player_id": 7, "key_kesh_map_battle_score_added": 12,
         "key_kesh_map_battle_sector_code": "A3", "key_kesh_map_battle_reservation": "r",
         "key_kesh_map_battle_reason_code": "ok", "key_kesh_map_battle_success": true,
         "key_kesh_map_battle_pending": true, "key_kesh_map_battle_duplicate": true,
         "key_kesh_map_battle_captured": true},
        {"key_kesh_map_ladder_payload": {}}, 4]})");
    EXPECT_EQ(readLooseKeshMapImpacts(actions), (std::vector<KeshMapImpact>{{.playerId = 7,
                                                                             .scoreAdded = 12,
                                                                             .resolvedTargetCode = "A3",
                                                                             .reservationToken = "r",
                                                                             .reasonCode = "ok",
                                                                             .success = true,
                                                                             .pending = true,
                                                                             .duplicate = true,
                                                                             .captured = true}}));
    EXPECT_TRUE(readLooseKeshMapImpacts(Value::object()).empty());
}

}  // namespace brannoc
