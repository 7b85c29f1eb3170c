/*
 * Checks how a league group sorts its players at the end of a week, first on the rule alone and
 * then on a server whose clock runs on, where leagues, the leader's chest and the championship
 * record must agree.
 */
#include "protocol/Leagues.h"

#include "localserver/ServerFixture.h"
#include "localserver/chests/Chests.h"
#include "protocol/ActionKeys.h"
#include "protocol/Leaderboards.h"
#include "protocol/ProfileAchievements.h"
#include "protocol/RewardSlots.h"

namespace brannoc::localserver {
namespace {

TEST(LeagueGroup, ZonesFollowPlaceScoreAndTheEndsOfTheTable) {
    // Places count from 0. In a group of seven, place 2 rises, place 3 stays and place 6 falls. A
    // score of 0 falls even from first place, and neither the lowest nor the top league can be
    // left outward.
    const struct {
        int league, place, score, after;
    } cases[] = {{3, 2, 5, 4}, {3, 3, 5, 3}, {3, 6, 5, 2}, {3, 0, 0, 2}, {0, 6, 0, 0}, {TOP_LEAGUE, 0, 5, TOP_LEAGUE}};
    for (const auto& each : cases)
        EXPECT_EQ((LeagueGroup{each.league, 7, 0.5, 0.2}.leagueAfter(each.place, each.score)), each.after)
            << each.place;
}

using LeaguesTest = ServerFixture;

TEST_F(LeaguesTest, TheWeeksEndMovesEachPlayerOnceAndPaysTheLeader) {
    ScriptedClient& ann = join("Ann");
    ScriptedClient& bob = join("Bob");
    ScriptedClient& cleo = join("Cleo");
    command("league Ann name=medieval score=9000");
    command("league Bob name=medieval");
    command("league Cleo name=renaissance");
    // Thirty days span several weeks, yet each player moves by a single league: Ann up on her
    // score, Bob and Cleo down without one.
    command("clock 30d");

    EXPECT_EQ(ann.call(REQ_USER_LEADERBOARD).getString(KEY_LEADERBOARD_LEAGUE), "renaissance");
    EXPECT_EQ(bob.call(REQ_USER_LEADERBOARD).getString(KEY_LEADERBOARD_LEAGUE), "classical");
    EXPECT_EQ(cleo.call(REQ_USER_LEADERBOARD).getString(KEY_LEADERBOARD_LEAGUE), "medieval");
    EXPECT_TRUE(feature<Chests>().holds(ann.user(), CHEST_SLOT_LEADERBOARD));
    EXPECT_FALSE(feature<Chests>().holds(bob.user(), CHEST_SLOT_LEADERBOARD));

    // Bob asks for Ann's profile, so the record is also seen by others; it counts one championship
    // for the whole month.
    const TypedObject answer = bob.call(REQ_USER_PROFILE, {{KEY_TARGET_USER_ID, ann.user()}});
    const TypedArray& records = answer.getObject(KEY_PROFILE).getObject(KEY_ACHIEVEMENTS).getArray(KEY_LEAGUE_RECORDS);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].asObject().getInt(KEY_CHAMPIONSHIPS), 1);
}

}  // namespace
}  // namespace brannoc::localserver
