#include "protocol/BattleSearch.h"
#include "protocol/LadderBattle.h"
#include "protocol/Matchmaking.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

using Shape = std::vector<std::pair<std::string, WireType>>;

/// Each key in its order with its wire type: what goes out on the wire, byte for byte, depends on both.
Shape shapeOf(const TypedObject& request) {
    Shape shape;
    for (const std::string& key : request.keys())
        shape.emplace_back(key, request[key].type());
    return shape;
}

}  // namespace

// A search goes out with the keys and types that the server reads, the deck with its map and the attempt and friends
// only where there are any, and reads back whole.
TEST(BattleSearchTest, ASearchIsWrittenWithItsKeysAndTypesAndReadsBack) {
    const BattleSearch search{.gameMode = "2v2",
                              .includeBots = true,
                              .attemptId = "entry-1",
                              .keshMapDeckIndex = 2,
                              .ladderPayload = "{}",
                              .buddyNames = {"ann", "bob"},
                              .telemetryEntry = "flow-3"};
    const TypedObject written = battleSearchRequest(search);
    EXPECT_EQ(shapeOf(written), (Shape{{KEY_BATTLE_INCLUDE_BOTS, WireType::Bool},
                                       {KEY_BATTLE_GAME_MODE, WireType::Text},
                                       {KEY_MATCHMAKING_ATTEMPT_ID, WireType::String},
                                       {KEY_KESH_MAP_DECK_INDEX, WireType::Int},
                                       {KEY_KESH_MAP_LADDER_PAYLOAD, WireType::String},
                                       {KEY_BUDDY_NAMES, WireType::StringArray},
                                       {KEY_TELEMETRY_ENTRY, WireType::String}}));
    EXPECT_EQ(readBattleSearch(written), search);

    const BattleSearch alone{.gameMode = "1v1", .telemetryEntry = "flow-4"};
    EXPECT_EQ(shapeOf(battleSearchRequest(alone)), (Shape{{KEY_BATTLE_INCLUDE_BOTS, WireType::Bool},
                                                          {KEY_BATTLE_GAME_MODE, WireType::Text},
                                                          {KEY_TELEMETRY_ENTRY, WireType::String}}));
    EXPECT_EQ(readBattleSearch(battleSearchRequest(alone)), alone);
}

TEST(BattleSearchTest, ALessonARoomAndASearchsControlAreWrittenWithTheirKeysAndReadBack) {
    const TutorialBattleRequest lesson{.gameMode = "1v1", .tutorialName = "first_steps", .telemetryEntry = "flow-5"};
    EXPECT_EQ(shapeOf(tutorialBattleRequest(lesson)), (Shape{{KEY_BATTLE_GAME_MODE, WireType::Text},
                                                             {KEY_TUTORIAL_BATTLE_NAME, WireType::Text},
                                                             {KEY_TELEMETRY_ENTRY, WireType::String}}));
    EXPECT_EQ(readTutorialBattleRequest(tutorialBattleRequest(lesson)), lesson);

    // A start that no search waits for carries nothing; a reconnection names its room alone.
    EXPECT_FALSE(battleStartRequest({.roomName = "battle-4"}));
    const BattleRoomRequest start{.attemptId = "entry-1", .roomName = "battle-4"};
    ASSERT_TRUE(battleStartRequest(start));
    EXPECT_EQ(readBattleRoomRequest(*battleStartRequest(start)), start);
    EXPECT_EQ(shapeOf(battleReconnectRequest(start)), (Shape{{KEY_ROOM_NAME, WireType::String}}));
    EXPECT_EQ(readBattleRoomRequest(battleReconnectRequest(start)), (BattleRoomRequest{.roomName = "battle-4"}));

    for (const AttemptControl& control : {AttemptControl{"entry-1", ""}, AttemptControl{"entry-1", "party-2"}}) {
        const TypedObject written = attemptControlRequest(control);
        EXPECT_EQ(written.has(KEY_PARTY_TOKEN), !control.partyToken.empty());
        EXPECT_EQ(readAttemptControl(written), control);
    }
}

}  // namespace brannoc
