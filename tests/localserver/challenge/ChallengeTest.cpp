/*
 * Plays challenge runs through scripted clients and server commands, checking entry fees, chest
 * rewards, pairing and the leaderboard. The fixture first moves the clock on to the "next"
 * occurrence. A run must then be entered before it can be queued, because the queue request
 * carries the run's id. Commands set wins and losses directly, so only the pairing test needs a
 * battle.
 */
#include "localserver/battle/BattleFixture.h"
#include "localserver/challenge/Challenges.h"
#include "platform/core/Json.h"
#include "protocol/Battle.h"
#include "protocol/Challenge.h"

namespace brannoc::localserver {
namespace {

Value dataOf(const TypedObject& answer) {
    return tryParseJson(answer.getString("data"));
}

class ChallengeTest : public BattleFixture {
protected:
    ChallengeTest() { skipTo("next"); }

    // The inner command answers with the argument that "clock" needs, so the tests follow the
    // server's own timetable and hold no dates.
    void skipTo(const std::string& part) { command("clock " + command("challenge-until " + part)); }
    std::int64_t occurrence() { return feature<Challenges>().occurrence().id; }
    TypedObject enter(ScriptedClient& player, const char* id) {
        return player.call(REQ_CHALLENGE_ENTER, {{"requestId", id}, {"occurrenceId", occurrence()}});
    }
    // The id is "first" for every caller, and the ticket and token are fixed as well, so the
    // pairing test can look for "t" and "k" later.
    TypedObject queue(ScriptedClient& player) {
        const std::int64_t run = dataOf(enter(player, "first"))["run"]["id"].asInt64();
        return player.call(REQ_CHALLENGE_QUEUE_JOIN,
                           {{"runId", run}, {"occurrenceId", occurrence()}, {"ticketId", "t"}, {"token", "k"}});
    }
};

TEST_F(ChallengeTest, OnlyFurtherRunsCostGemsAndARepeatIsFree) {
    EXPECT_EQ(refusalOf(enter(join("Kid", "level=2"), "a")), "challenge_level_required");
    ScriptedClient& ann = join("Ann", "level=8 gems=30");
    // The first run is free: 30 gems stay 30. The second costs 20 and leaves 10, which cannot pay
    // for a third.
    EXPECT_EQ(dataOf(enter(ann, "a"))["balances"]["gem"], 30);
    EXPECT_EQ(refusalOf(enter(ann, "b")), "challenge_run_in_progress");
    command("challenge-run Ann losses=3");
    EXPECT_EQ(dataOf(enter(ann, "b"))["balances"]["gem"], 10);
    // The id "b" is known, so this is answered as a repeat, although a new id would be refused
    // while the run is in progress.
    EXPECT_EQ(dataOf(enter(ann, "b"))["balances"]["gem"], 10);
    command("challenge-run Ann losses=3");
    EXPECT_EQ(refusalOf(enter(ann, "c")), "challenge_not_enough_gems");
    skipTo("results");
    EXPECT_EQ(refusalOf(enter(ann, "d")), "challenge_closed");
}

TEST_F(ChallengeTest, ChestsComeInPagesAndPayTheirOwnerOnce) {
    ScriptedClient& ann = join("Ann", "level=8");
    enter(ann, "a");
    // One chest more than a page of 100 holds, so asking for those after the last id must bring
    // exactly one.
    command("challenge-run Ann wins=101");
    const Value page = dataOf(ann.call(REQ_CHALLENGE_REWARDS));
    ASSERT_EQ(page.size(), 100u);
    EXPECT_EQ(dataOf(ann.call(REQ_CHALLENGE_REWARDS, {{"afterId", page[99]["id"].asInt64()}})).size(), 1u);

    const TypedObject claim{{"rewardId", page[0]["id"].asInt64()}};
    EXPECT_NE(refusalOf(join("Bob").call(REQ_CHALLENGE_CLAIM, claim)), "");
    const Value receipt = dataOf(ann.call(REQ_CHALLENGE_CLAIM, claim));
    EXPECT_GT(receipt["reward"].size(), 0u);
    // A repeated claim returns the same receipt, so a client that lost the first answer can ask
    // again.
    EXPECT_EQ(dataOf(ann.call(REQ_CHALLENGE_CLAIM, claim)), receipt);
}

TEST_F(ChallengeTest, TwoWhoWaitArePairedAndALateCancelHearsOfIt) {
    ScriptedClient& ann = join("Ann", "level=8");
    ScriptedClient& bob = join("Bob", "level=8");
    EXPECT_TRUE(dataOf(queue(ann))["matched"].isFalse());
    queue(bob);
    advance(SECOND_MS);
    const TypedObject matched = ann.take(CMD_CHALLENGE_QUEUE_JOIN).value();
    EXPECT_EQ(matched.getString("token"), "k");
    EXPECT_TRUE(dataOf(matched)["matched"].isTrue());
    // The pair is already made, so cancelling reports the match.
    EXPECT_TRUE(dataOf(bob.call(REQ_CHALLENGE_QUEUE_CANCEL, {{"ticketId", "t"}}))["matched"].isTrue());
    EXPECT_TRUE(dataOf(ann.call(REQ_CHALLENGE_STATE))["matchUnresolved"].isTrue());

    bob.send(REQ_BATTLE_SURRENDER, {}, bob.room());
    advance(MINUTE_MS);
    EXPECT_EQ(dataOf(bob.call(REQ_CHALLENGE_STATE))["runs"][0]["losses"], 1);
}

TEST_F(ChallengeTest, TheBoardRanksTheBestRunAndNamesThePlayerBeyondItsEnd) {
    ScriptedClient& ann = join("Ann", "level=8 gems=100");
    ScriptedClient& bob = join("Bob", "level=8");
    enter(ann, "a");
    command("challenge-run Ann wins=90 losses=3");
    // This later run has no wins, so Ann leads only if her best run counts and not her latest.
    enter(ann, "b");
    enter(bob, "a");
    skipTo("final");
    const Value board = dataOf(bob.call(REQ_CHALLENGE_LEADERBOARD, {{"occurrenceId", occurrence()}}));
    EXPECT_TRUE(board["finalized"].isTrue());
    EXPECT_EQ(board["entries"].size(), 100u);
    EXPECT_EQ(board["entries"][0]["username"], "Ann");
    // Bob has no wins and falls outside the 100 entries, so his place comes separately.
    EXPECT_GT(board["ownEntry"]["rank_no"].asInt(), 100);
}

}  // namespace
}  // namespace brannoc::localserver
