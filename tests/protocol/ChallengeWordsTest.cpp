/*
 * Pins the wire form of the challenge messages. Most tests build a record, write it to fields or a
 * JSON document, compare the keys, types or text, and read it back. Others feed the readers
 * missing or malformed parts to fix what is refused and what falls back to a default. The last
 * test works on boards in memory alone, with no wire form involved.
 */
#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/Challenge.h"
#include "protocol/FeatureIds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace brannoc {
namespace {

using enum ChallengeAction;

// The values differ from what an absent field reads as (0 or an empty string), so reading back
// shows whether an action really wrote a field or left it out.
const ChallengeRequest EVERYTHING{.token = "t1",
                                  .requestId = "r1",
                                  .occurrenceId = 12,
                                  .afterId = 30,
                                  .rewardId = 31,
                                  .runId = 40,
                                  .ticketId = "k1",
                                  .offset = 5};

}  // namespace

// Each action writes only its own fields, between the token and the offset, ids as 64-bit numbers; what the server
// reads back is what was written.
TEST(ChallengeWordsTest, EachActionWritesItsOwnFieldsAndIsReadBackAsWritten) {
    // Changed has no row because writing it throws, which the next test checks.
    const std::vector<std::pair<ChallengeAction, StringArray>> rows{
        {Summary, {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_OFFSET}},
        {State, {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_OFFSET}},
        {Enter, {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_REQUEST_ID, KEY_CHALLENGE_OCCURRENCE_ID, KEY_CHALLENGE_OFFSET}},
        {Rewards, {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_AFTER_ID, KEY_CHALLENGE_OFFSET}},
        {Claim, {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_REWARD_ID, KEY_CHALLENGE_OFFSET}},
        {Leaderboard, {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_OCCURRENCE_ID, KEY_CHALLENGE_OFFSET}},
        {Queue,
         {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_RUN_ID, KEY_CHALLENGE_OCCURRENCE_ID, KEY_CHALLENGE_TICKET_ID,
          KEY_CHALLENGE_OFFSET}},
        {Cancel, {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_TICKET_ID, KEY_CHALLENGE_OFFSET}},
        {Heartbeat, {KEY_CHALLENGE_TOKEN, KEY_CHALLENGE_TICKET_ID, KEY_CHALLENGE_OFFSET}},
    };
    for (const auto& [action, keys] : rows) {
        const TypedObject fields = challengeRequestFields(action, EVERYTHING);
        EXPECT_EQ(fields.keys(), keys) << wireName(action);
        // Only the ids that the action carries are checked. A value such as 12 would fit an Int,
        // yet the id must still go out as a Long.
        for (const char* id :
             {KEY_CHALLENGE_OCCURRENCE_ID, KEY_CHALLENGE_AFTER_ID, KEY_CHALLENGE_REWARD_ID, KEY_CHALLENGE_RUN_ID}) {
            if (fields.has(id)) {
                EXPECT_EQ(fields[id].type(), WireType::Long) << id;
            }
        }
        EXPECT_EQ(fields[KEY_CHALLENGE_OFFSET].type(), WireType::Int);
        const ChallengeRequest read = readChallengeRequest(fields);
        EXPECT_EQ(read.token, "t1");
        EXPECT_EQ(read.offset, 5);
        // A field that the action leaves out reads as its default, whatever the request held.
        // Summary gives an empty ticket and occurrence 0 although EVERYTHING has "k1" and 12,
        // while Queue gives both back.
        EXPECT_EQ(read.ticketId, fields.has(KEY_CHALLENGE_TICKET_ID) ? "k1" : "");
        EXPECT_EQ(read.occurrenceId, fields.has(KEY_CHALLENGE_OCCURRENCE_ID) ? 12 : 0);
    }
    // An offset that the request never set writes no key at all, so its absence differs from an
    // offset of some value.
    EXPECT_FALSE(challengeRequestFields(Summary, {.token = "t"}).has(KEY_CHALLENGE_OFFSET));
}

// An id that no JSON number holds exactly, or below 0, never leaves the client; nor does the server's own push.
TEST(ChallengeWordsTest, AnIdOutOfRangeAndTheServersPushAreNeverWritten) {
    // Claim carries the reward id, so its range is checked before anything is written.
    EXPECT_THROW(challengeRequestFields(Claim, {.rewardId = -1}), std::invalid_argument);
    EXPECT_THROW(challengeRequestFields(Queue, {.occurrenceId = MAX_FEATURE_ID + 1}), std::invalid_argument);
    // No id is set here, so it is the action itself that is refused.
    EXPECT_THROW(challengeRequestFields(Changed, {}), std::invalid_argument);
    // An action that carries no id is not held to those it does not carry.
    EXPECT_NO_THROW(challengeRequestFields(Cancel, {.runId = -1}));
}

// The answers' records read back as written, through the JSON text that carries them; an id that is no whole number
// in range reads as -1, and one absent or null as 0.
TEST(ChallengeWordsTest, TheAnswersRecordsReadBackAsWritten) {
    const ChallengeRun run{.id = 7,
                           .occurrenceId = 3,
                           .wins = 2,
                           .losses = 1,
                           .status = ChallengeRunStatus::Eliminated,
                           .attemptNumber = 2};
    // The trip goes through text rather than handing the document straight to the reader, so the
    // numbers and the status must survive being printed and parsed.
    const Value runText = parseJson(toJson(challengeRunDocument(run)));
    // A run's keys are in snake case, while a claim's and a ticket's are in camel case. The two
    // styles are both part of the wire and cannot be unified on one side alone.
    EXPECT_EQ(toJson(runText),
              R"({"id":7,"occurrence_id":3,"wins":2,"losses":1,"status":"eliminated","attempt_number":2})");
    const ChallengeRun back = readChallengeRun(runText);
    EXPECT_EQ(std::tie(back.id, back.occurrenceId, back.wins, back.losses, back.status, back.attemptNumber),
              std::tie(run.id, run.occurrenceId, run.wins, run.losses, run.status, run.attemptNumber));
    // A status that the reader does not know neither fails the read nor passes for an active run:
    // it becomes Expired.
    EXPECT_EQ(readChallengeRun(parseJson(R"({"status":"paused"})")).status, ChallengeRunStatus::Expired);

    // No active run is 0 in the record but null on the wire.
    EXPECT_EQ(toJson(challengeParticipationDocument({.activeRunId = 0, .attempts = 2})),
              R"({"active_run_id":null,"attempts":2})");
    EXPECT_EQ(readChallengeParticipation(challengeParticipationDocument({.activeRunId = 9, .attempts = 1})).activeRunId,
              9);

    const std::vector<ChallengeReward> page{{.id = 4, .winNumber = 1, .chestId = 60},
                                            {.id = 5, .winNumber = 2, .chestId = 61}};
    EXPECT_EQ(readChallengeRewards(parseJson(toJson(challengeRewardsDocument(page)))), page);
    // An object where the list belongs gives no value, not an empty page.
    EXPECT_FALSE(readChallengeRewards(Value::object()).has_value());

    const std::optional<ChallengeBalances> balances =
        readChallengeBalances(challengeBalancesDocument({.gem = 5, .coin = 6, .xp = 7}));
    ASSERT_TRUE(balances.has_value());
    EXPECT_EQ(std::tuple(balances->gem, balances->coin, balances->xp), std::tuple(5, 6, 7));
    // Balances are read whole or not at all: with xp missing, the gem and coin that are present
    // are not returned either.
    EXPECT_FALSE(readChallengeBalances(parseJson(R"({"gem":1,"coin":2})")).has_value());

    // Every bad id collapses to the same mark, so -3 comes back as -1 and not as itself.
    for (const auto& [text, id] : std::vector<std::pair<const char*, std::int64_t>>{
             {R"({"id":2.5})", -1}, {R"({"id":-3})", -1}, {R"({"id":null})", 0}, {"{}", 0}, {R"({"id":8})", 8}})
        EXPECT_EQ(readChallengeRun(parseJson(text)).id, id) << text;
}

// A claim's receipt reads back as written, its reward in the order that the chest gave it; one without its reward, a
// chest or sound balances is refused.
TEST(ChallengeWordsTest, AClaimReadsBackAsWrittenAndNeedsItsRewardChestAndBalances) {
    const ChallengeClaimReceipt claim{
        .rewardId = 31, .chestId = 4, .reward = {{"coin", 50}, {"gem", 2}}, .balances = {.gem = 1, .coin = 2, .xp = 3}};
    const Value written = challengeClaimDocument(claim);
    EXPECT_EQ(toJson(written), R"({"rewardId":31,"chestId":4,"reward":{"coin":50,"gem":2},)"
                               R"("balances":{"gem":1,"coin":2,"xp":3}})");
    const std::optional<ChallengeClaimReceipt> read = readChallengeClaim(parseJson(toJson(written)));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(std::tuple(read->rewardId, read->chestId, read->reward, read->balances.xp),
              std::tuple(31, 4, claim.reward, 3));
    // Each pass starts from the good claim and spoils one member. The merge has to replace the
    // balances whole: were it to go member by member, coin 2 and xp 3 would remain and the claim
    // would still be read.
    for (const char* fault : {R"({"reward": null})", R"({"chestId": 0})", R"({"balances": {"gem": 1}})"})
        EXPECT_FALSE(readChallengeClaim(Value(written).merge(parseJson(fault))).has_value()) << fault;
}

// A search's answer says whether it matched and when it ends only where it knows.
TEST(ChallengeWordsTest, ASearchsTicketWritesOnlyWhatItKnows) {
    // False is an answer too, so it is written; only an unset match is left out.
    EXPECT_EQ(toJson(challengeTicketDocument({.id = "k", .matched = false, .queueExpiresAt = 90})),
              R"({"ticketId":"k","matched":false,"queueExpiresAt":90})");
    EXPECT_EQ(toJson(challengeTicketDocument({.id = "k"})), R"({"ticketId":"k"})");
    const ChallengeTicket ticket = readChallengeTicket(challengeTicketDocument({.id = "k", .matched = true}));
    EXPECT_EQ(ticket.id, "k");
    EXPECT_EQ(ticket.matched, true);
    // An unset match stays unset after the trip, which keeps "not told" apart from "not matched".
    EXPECT_FALSE(readChallengeTicket(challengeTicketDocument({.id = "k"})).matched.has_value());
}

// An entry's receipt and a board read back as written; a board says the player's own standing only where it has one,
// and never the movement that the client measures.
TEST(ChallengeWordsTest, AnEntryAndABoardReadBackAsWritten) {
    const ChallengeEntryReceipt entry{.run = {.id = 7, .occurrenceId = 3, .status = ChallengeRunStatus::Active},
                                      .participation = {.activeRunId = 7, .attempts = 1},
                                      .serverTime = 1000,
                                      .balances = {.gem = 1, .coin = 2, .xp = 3}};
    const Value written = challengeEntryDocument(entry);
    // The order of the members is pinned as well as their names. It is not the record's own order,
    // where the server's time comes before the balances.
    std::vector<std::string> keys;
    for (const Value::Member& member : written.members())
        keys.push_back(member.key);
    EXPECT_EQ(keys, (std::vector<std::string>{CHALLENGE_RUN, CHALLENGE_PARTICIPATION, CHALLENGE_BALANCES,
                                              CHALLENGE_SERVER_TIME}));
    const std::optional<ChallengeEntryReceipt> back = readChallengeEntry(written);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::tuple(back->run.id, back->participation.activeRunId, back->serverTime, back->balances.xp),
              std::tuple(7, 7, 1000, 3));
    // An entry left at its defaults can be written, but the reader refuses it instead of returning
    // a receipt of defaults.
    EXPECT_FALSE(readChallengeEntry(challengeEntryDocument({})).has_value());

    // The movement of 2 is set so that its loss can be seen: the text below has no key for it, and
    // it reads back as 0.
    const ChallengeStanding ann{.userId = 4, .rank = 1, .username = "Ann", .wins = 5, .losses = 1, .rankDelta = 2};
    ChallengeLeaderboard board{.occurrenceId = 3, .finalized = true, .endsAt = 900, .entries = {ann}};
    EXPECT_EQ(toJson(challengeLeaderboardDocument(board)),
              R"({"occurrenceId":3,"finalized":true,"endsAt":900,"entries":[{"user_id":4,"rank_no":1,)"
              R"("username":"Ann","wins":5,"losses":1}]})");
    // Set only after the text above is pinned, since that text must have no key for an absent
    // standing.
    board.ownEntry = ann;
    const std::optional<ChallengeLeaderboard> read = readChallengeLeaderboard(challengeLeaderboardDocument(board));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->entries.size(), 1u);
    EXPECT_EQ(read->entries[0].username, "Ann");
    EXPECT_EQ(read->entries[0].rankDelta, 0);
    ASSERT_TRUE(read->ownEntry.has_value());
    EXPECT_EQ(read->ownEntry->wins, 5);

    // The size limit is kept by the reader: one entry too many refuses the whole board, and the
    // list is not cut to fit.
    board.entries.assign(CHALLENGE_BOARD_SIZE + 1, ann);
    EXPECT_FALSE(readChallengeLeaderboard(challengeLeaderboardDocument(board)).has_value());
}

// Movement is the earlier rank less the present one, so a climb is positive: player 1 goes from 12
// to 9 and gets 3. Players are matched by user id, not by their place in the list.
TEST(ChallengeWordsTest, RanksMoveAgainstTheEarlierBoard) {
    ChallengeLeaderboard board{.entries = {{.userId = 1, .rank = 9}, {.userId = 2, .rank = 10}}};
    // The earlier board has no entries, only the player's own standing, and that is enough to
    // measure against.
    board.measureAgainst({.ownEntry = ChallengeStanding{.userId = 1, .rank = 12}});
    EXPECT_EQ(board.entries[0].rankDelta, 3);
    // Player 2 is nowhere on the earlier board, so there is nothing to compare and the movement
    // stays 0.
    EXPECT_EQ(board.entries[1].rankDelta, 0);
}

}  // namespace brannoc
