#include "protocol/AnswerKeys.h"
#include "protocol/BattleSearch.h"
#include "protocol/LadderBattle.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"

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

// The search's answers go out as the server has always written them: a report whole, in its order, a count with its
// reason only where there is one; each reads back whole, and a state that the table does not know reads as none.
TEST(BattleSearchTest, TheSearchsAnswersAreWrittenWithTheirKeysAndTypesAndReadBack) {
    const MatchmakingState report{.attemptId = "entry-1",
                                  .state = AttemptState::Matched,
                                  .reason = "",
                                  .locked = true,
                                  .roomName = "battle-4",
                                  .partyToken = "party-2"};
    const TypedObject written = matchmakingStateDocument(report);
    EXPECT_EQ(written, (TypedObject{{KEY_MATCHMAKING_ATTEMPT_ID, "entry-1"},
                                    {KEY_MATCHMAKING_STATE, std::string(wireName(AttemptState::Matched))},
                                    {KEY_MATCHMAKING_LOCKED, true},
                                    {KEY_PARTY_TOKEN, "party-2"},
                                    {KEY_ROOM_NAME, "battle-4"},
                                    {KEY_REASON, ""}}));
    EXPECT_EQ(readMatchmakingState(written), report);
    EXPECT_EQ(readMatchmakingState({{KEY_MATCHMAKING_STATE, "thinking"}}).state, std::nullopt);

    EXPECT_EQ(readyUserCountDocument({2}), (TypedObject{{KEY_USER_COUNT, 2}}));
    EXPECT_EQ(readyUserCountDocument({1, "waiting"}), (TypedObject{{KEY_USER_COUNT, 1}, {KEY_REASON, "waiting"}}));
    for (const ReadyUserCount& ready : {ReadyUserCount{2, ""}, ReadyUserCount{1, "waiting"}})
        EXPECT_EQ(readReadyUserCount(readyUserCountDocument(ready)), ready);

    const MatchmakingFailure failure{"No room for a battle"};
    EXPECT_EQ(matchmakingFailureDocument(failure), (TypedObject{{KEY_MESSAGE, "No room for a battle"}}));
    EXPECT_EQ(readMatchmakingFailure(matchmakingFailureDocument(failure)), failure);
}

}  // namespace brannoc
