#include "platform/core/Json.h"
#include "protocol/StoredFrame.h"

#include <gtest/gtest.h>

namespace brannoc {

// Both ends write a frame in one order of members, which the reader takes back whole; an older file's frame names its
// state under the room's key and its turn in the payload, and one without a payload reads as having none.
TEST(StoredFrameTest, AFrameReadsBackAsWrittenAndOlderFramesStillRead) {
    const StoredFrame frame{.seq = 2,
                            .turn = 1,
                            .stateName = "val_battle_state_moving",
                            .payload = parseJson(R"({"key_battle_state_time": 6})")};
    const Value document = storedFrameDocument(frame);
    EXPECT_EQ(toJson(document), R"({"seq":2,"turn_no":1,"state_name":"val_battle_state_moving",)"
                                R"("payload_json":{"key_battle_state_time":6}})");
    EXPECT_EQ(readStoredFrame(document), frame);

    const StoredFrame older =
        readStoredFrame(parseJson(R"({"seq": "3", "key_battle_state_name": "init", "payload_json": {"turn_no": 4}})"));
    EXPECT_EQ(older,
              (StoredFrame{.seq = 3, .turn = 4, .stateName = "init", .payload = parseJson(R"({"turn_no": 4})")}));

    const StoredFrame bare = readStoredFrame(parseJson(R"({"state_name": "x", "turn_no": null})"));
    EXPECT_EQ(bare.turn, std::nullopt);
    EXPECT_TRUE(bare.payload.isAbsent());
}

// The first frame keeps of the start data only what a replay reads, each part as it came, and leaves out what is
// absent.
TEST(StoredFrameTest, TheFirstFrameKeepsTheStartsPartsAsTheyCame) {
    const Value start =
        parseJson(R"({"key_room_name": "battle_1", "key_battle_id": "12", "key_teams_data": [[{"x": 1}]],
                                      "key_terrain_data": null, "key_battle_ready_remaining": 4.5})");
    EXPECT_EQ(toJson(storedStartDocument(start)), R"({"key_battle_id":"12","key_teams_data":[[{"x":1}]],)"
                                                  R"("key_terrain_data":null,"key_battle_ready_remaining":4.5})");
}

// The server writes its header's numbers before the frames, and neither the room nor the flag of errors; the reader
// takes numbers only where they are whole, and keeps what is no frame among the frames, so that a check counts it.
TEST(StoredFrameTest, AStoredBattleReadsBackAsWrittenAndHoldsItsNumbersWhole) {
    const StoredBattle battle{.formatVersion = 1,
                              .battleId = 9,
                              .frameCount = 1,
                              .frames = {{.seq = 1, .turn = 0, .stateName = "init", .payload = Value::object()}}};
    const Value document = storedBattleDocument(battle);
    EXPECT_EQ(toJson(document), R"({"formatVersion":1,"battleId":9,"frameCount":1,)"
                                R"("frames":[{"seq":1,"turn_no":0,"state_name":"init","payload_json":{}}]})");
    EXPECT_EQ(readStoredBattle(document), battle);

    const StoredBattle odd = readStoredBattle(
        parseJson(R"({"formatVersion": 1.5, "battleId": "9", "frameCount": "x", "frames": [7], "roomName": "r",)"
                  R"( "capturedWithErrors": true})"));
    EXPECT_EQ(odd.formatVersion, std::nullopt);
    EXPECT_EQ(odd.battleId, 9);
    EXPECT_EQ(odd.frameCount, std::nullopt);
    ASSERT_EQ(odd.frames.size(), 1U);
    EXPECT_EQ(odd.frames[0].seq, 0);
    EXPECT_EQ(odd.roomName, "r");
    EXPECT_EQ(odd.capturedWithErrors, true);
}

}  // namespace brannoc
