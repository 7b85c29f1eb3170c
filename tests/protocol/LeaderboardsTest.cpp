#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Leaderboards.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

const PlayerCard ANN{
    .userId = 7, .username = "Ann", .playerTag = "#A7", .clan = Clan{.id = 3, .tag = "#C3", .name = "Iron"}};
const PlayerCard BO{.userId = 9, .username = "Bo", .playerTag = "#B9"};

}  // namespace

// A group's rows carry the score alone, after the player's card and its clan; the group's league, index and time left
// come first, each under its wire type.
TEST(LeaderboardsTest, TheGroupIsWrittenAsTheWireHoldsItAndReadBackWhole) {
    const LeagueBoard board{.league = "medieval",
                            .groupId = 3,
                            .remainingSeconds = 5400,
                            .entries = {{.player = ANN, .score = 40}, {.player = BO, .score = 0}}};
    const TypedObject answer = leagueBoardDocument(board);
    EXPECT_EQ(answer.keys(),
              (StringArray{KEY_LEADERBOARD_LEAGUE, KEY_LEADERBOARD_GROUP_ID, KEY_REM_TIME, KEY_LEADERBOARD_ENTRIES}));
    EXPECT_EQ(answer[KEY_REM_TIME].type(), WireType::Int);
    const TypedArray& rows = answer.getArray(KEY_LEADERBOARD_ENTRIES);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].asObject().keys(),
              (StringArray{KEY_DB_USER_ID, KEY_DB_USERNAME, KEY_PLAYER_TAG, KEY_CLAN_ID, KEY_CLAN_TAG, KEY_CLAN_NAME,
                           KEY_CLAN_BADGE_ID, KEY_CLAN_FRAME_ID, KEY_CLAN_TYPE, KEY_LEADERBOARD_SCORE}));
    EXPECT_EQ(rows[1].asObject(),
              (TypedObject{
                  {KEY_DB_USER_ID, 9}, {KEY_DB_USERNAME, "Bo"}, {KEY_PLAYER_TAG, "#B9"}, {KEY_LEADERBOARD_SCORE, 0}}));
    EXPECT_EQ(readLeagueBoard(answer), board);
}

// The top players' rows carry their place and league instead; a row that is no object reads as an empty one.
TEST(LeaderboardsTest, TheTopPlayersAreWrittenWithTheirPlaceAndLeagueAndReadBackWhole) {
    const std::vector<LeaderboardRow> top{{.player = BO, .rank = 1, .league = "eternal"},
                                          {.player = ANN, .rank = 2, .league = "ancient"}};
    const TypedObject answer = topPlayersDocument(top);
    EXPECT_EQ(answer.getArray(KEY_LEADERBOARD_ENTRIES)[0].asObject(),
              (TypedObject{{KEY_DB_USER_ID, 9},
                           {KEY_DB_USERNAME, "Bo"},
                           {KEY_PLAYER_TAG, "#B9"},
                           {KEY_INDEX, 1},
                           {KEY_LEADERBOARD_LEAGUE, "eternal"}}));
    EXPECT_EQ(readTopPlayers(answer), top);

    EXPECT_EQ(readTopPlayers({{KEY_LEADERBOARD_ENTRIES, TypedArray{TypedObject{}, 4}}}),
              (std::vector<LeaderboardRow>{{}, {}}));
}

}  // namespace brannoc
