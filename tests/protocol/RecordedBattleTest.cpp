#include "platform/core/Json.h"
#include "protocol/RecordedBattle.h"

#include <gtest/gtest.h>

namespace brannoc {

// The file names its members in one order, the battle under the room's key and its own, and reads back whole.
TEST(RecordedBattleTest, AFileReadsBackAsWritten) {
    const RecordedBattle battle{.frames = {{.seq = 1, .turn = 0, .stateName = "init", .payload = Value::object()}},
                                .errors = parseJson(R"([{"type": "frame_serialization"}])"),
                                .diagnosticEvents = parseJson(R"([{"type": "hit"}])"),
                                .isFinished = true,
                                .divergenceCount = 2,
                                .roomName = "battle_4",
                                .generatedAtMs = 5,
                                .client = {.userId = 3, .appVersion = "1.2", .platform = "linux", .os = "x"},
                                .battleId = 4};
    const Value document = recordedBattleDocument(battle);
    EXPECT_EQ(toJson(document),
              R"({"formatVersion":1,"success":true,"isReplay":true,"recordingMode":"live","isFinished":true,)"
              R"("replayFrames":[{"seq":1,"turn_no":0,"state_name":"init","payload_json":{}}],)"
              R"("replayErrors":[{"type":"frame_serialization"}],"diagnosticEvents":[{"type":"hit"}],)"
              R"("divergenceCount":2,"truncated":false,"roomName":"battle_4","source":"client_battle_diagnostic",)"
              R"("generatedAtMs":5,"client":{"userId":3,"appVersion":"1.2","platform":"linux","os":"x"},)"
              R"("key_battle_id":4,"battleID":4})");
    EXPECT_EQ(readRecordedBattle(document), battle);
}

// Older files name the frames and errors under the room's keys, the battle and its server under names of their own or
// under the older name alone; what is no frame is left out, and a file that names no room is of an unknown one.
TEST(RecordedBattleTest, OlderFilesStillRead) {
    const auto read = [](const char* json) { return readRecordedBattle(parseJson(json)); };
    const RecordedBattle older = read(R"({"key_replay_frames": [7, {"seq": 2, "state_name": "init"}],
                                          "key_replay_errors": [{}], "battleID": 5, "replayServerTarget": "s"})");
    ASSERT_EQ(older.frames.size(), 1U);
    EXPECT_EQ(older.frames[0].seq, 2);
    EXPECT_EQ(older.errors.size(), 1U);
    EXPECT_EQ(older.battleId, 5);
    EXPECT_EQ(older.serverTarget, "s");
    EXPECT_EQ(older.roomName, "unknown_room");

    for (const auto& [json, battleId] :
         {std::pair{R"({"replayBattleId": 7, "key_battle_id": 6, "battleID": 5})", 7},
          std::pair{R"({"key_battle_id": 6, "battleID": 5})", 6}, std::pair{R"({"replayErrors": 3})", 0}}) {
        const RecordedBattle battle = read(json);
        EXPECT_EQ(battle.battleId, battleId) << json;
        EXPECT_TRUE(battle.errors.isArray()) << json;
    }
}

// What the recorder noticed is written member by member in the order that readers of older files know.
TEST(RecordedBattleTest, EventsAndErrorsKeepTheirLayout) {
    const HealthDivergence divergence{.comparedState = "val_battle_state_scoring",
                                      .unitKind = UnitKind::Turret,
                                      .differences = {{.id = 4, .predicted = 10, .authoritative = 9.5, .delta = -0.5}}};
    const Value event = recordingEventDocument({.type = "health_divergence",
                                                .turn = 2,
                                                .stateName = "init",
                                                .atMs = 7,
                                                .data = healthDivergenceDocument(divergence)});
    EXPECT_EQ(toJson(event), R"({"type":"health_divergence","turn_no":2,"state_name":"init","at_ms":7,)"
                             R"("data":{"compared_state":"val_battle_state_scoring","unit_type":"turret",)"
                             R"("differences":[{"id":4,"predicted":10,"authoritative":9.5,"delta":-0.5}]}})");
    EXPECT_EQ(toJson(healthUpdateDocument(
                  {.source = HealthSource::StrictSnapshot, .battleState = "b", .healths = {{3, 1.5}, {1, 2}}})),
              R"({"source":"strict_snapshot","battleState":"b","healths":{"3":1.5,"1":2}})");
    EXPECT_EQ(toJson(recordingErrorDocument({.type = "frame_serialization", .state = "s", .message = "m"})),
              R"({"type":"frame_serialization","state":"s","message":"m"})");
}

}  // namespace brannoc
