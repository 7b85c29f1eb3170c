/*
 * Checks how the client's map traffic paces its state requests, which pushes make it ask again,
 * which battle impacts it remembers, and how it reads decks and standings. Answers go in through
 * respond(), most of their content being a JSON document inside a typed object. The outcome is
 * read from the requests that the client sent, from the hub events collected, or from the impacts
 * that can be recovered. Counting requests also removes them, so each count covers the time since
 * the one before.
 */
#include "client/server/traffic/KeshMapTraffic.h"

#include "client/server/HubFixture.h"
#include "client/server/model/KeshMapData.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Ladder.h"

namespace brannoc {
namespace {

struct KeshMapTrafficTest : HubFixture {
    KeshMapTraffic& map = KeshMapTraffic::instance();

    // Stamps the document with the format and protocol version and packs it as JSON text under a
    // single key, so that a test names only the fields it is about.
    static TypedObject ladder(Value document) {
        document.set("format", LADDER_FORMAT).set("protocolVersion", LADDER_PROTOCOL_VERSION);
        return {{KEY_KESH_MAP_LADDER_PAYLOAD, toJson(document)}};
    }

    // Each impact is a whole ladder document with its own format and version, and the list of them
    // is the typed part of the answer.
    static TypedObject impacts(std::initializer_list<Value> documents) {
        TypedArray list;
        for (const Value& document : documents)
            list.emplace_back(ladder(document));
        return {{KEY_KESH_MAP_BATTLE_RESULTS, std::move(list)}};
    }

    // Empties everything the client has sent, requests of other names included. A second call in a
    // row gives 0.
    std::size_t stateRequests() { return takeRequests(REQ_KESH_MAP_STATE).size(); }
};

}  // namespace

TEST_F(KeshMapTrafficTest, StateRequestsWaitForTheOneInFlight) {
    map.requestKeshMapState();
    map.requestKeshMapState();
    map.requestKeshMapState();
    EXPECT_EQ(stateRequests(), 1u);

    // The wishes made meanwhile are served by one more request, after the answer.
    respond(CMD_KESH_MAP_STATE, ladder(Value::object({{"requestId", 1}})));
    // Two wishes were held back, yet the first answer lets out one request for both. The next
    // answer finds no wish left, so nothing follows it.
    EXPECT_EQ(stateRequests(), 1u);
    respond(CMD_KESH_MAP_STATE, ladder(Value::object({{"requestId", 2}})));
    EXPECT_EQ(stateRequests(), 0u);

    // An answer that never comes stops blocking after ten seconds.
    map.requestKeshMapState();
    // At 9,999 ms the request still blocks, so the 1 counted next is the request made before the
    // wait, and the second wish adds none. One millisecond later the limit is reached and a new
    // wish goes out.
    advance(9'999);
    map.requestKeshMapState();
    EXPECT_EQ(stateRequests(), 1u);
    advance(1);
    map.requestKeshMapState();
    EXPECT_EQ(stateRequests(), 1u);
}

TEST_F(KeshMapTrafficTest, APushThatAsksForTheStateWaitsLikeAnyOtherWish) {
    map.requestKeshMapState();
    EXPECT_EQ(stateRequests(), 1u);
    respond(CMD_KESH_MAP_UPDATE, ladder(Value::object({{"refreshRequired", true}})));
    // The push arrives while a request is in flight, so its wish is only noted. The answer below
    // then releases it.
    EXPECT_EQ(stateRequests(), 0u);
    respond(CMD_KESH_MAP_STATE, ladder(Value::object({{"requestId", 1}})));
    EXPECT_EQ(stateRequests(), 1u);
}

// A push asks for the state only when it tells of something that the snapshot held lacks.
TEST_F(KeshMapTrafficTest, APushAsksForTheStateOnlyForNews) {
    // The ids and the revision are text here and numbers in the pushes below. The first case,
    // which changes nothing, shows that "10" and 10 count as the same.
    const Value held = Value::object(
        {{"success", true},
         {"season", Value::object({{"id", "10"}, {"phase", "war"}, {"dayKey", "5"}, {"windowOpen", true}})},
         {"group", Value::object({{"id", 1}, {"revision", "100"}})},
         {"player", Value::object({{"clanId", "7"}, {"admissionEnabled", true}})}});
    // Each case lists only what differs from a push that repeats the snapshot. Revision 101
    // against the held 100 is news, but not when refreshRequired is false. Group 2 is news within
    // season 10, while the same group told for season 9 is passed over.
    for (const auto& [told, asks] : {std::pair{Value::object(), false},
                                     {Value::object({{"refreshRequired", false}, {"revision", 101}}), false},
                                     {Value::object({{"revision", 101}}), true},
                                     {Value::object({{"phase", "war"}, {"windowOpen", true}, {"clanId", "7"}}), false},
                                     {Value::object({{"phase", "settling"}}), true},
                                     {Value::object({{"dayKey", "6"}}), true},
                                     {Value::object({{"windowOpen", false}}), true},
                                     {Value::object({{"admissionEnabled", false}}), true},
                                     {Value::object({{"clanId", "8"}}), true},
                                     {Value::object({{"groupId", 2}}), true},
                                     {Value::object({{"seasonId", 9}, {"groupId", 2}}), false}}) {
        // Delivering the snapshot again resets what is held and also answers the request that the
        // case before may have caused, which would otherwise block this one. The count after it is
        // made only to clear the requests.
        respond(CMD_KESH_MAP_STATE, ladder(held));
        stateRequests();
        // The base push matches the held snapshot in season, group and revision, so after the
        // merge only the fields of the case can make a difference.
        Value push = Value::object({{"refreshRequired", true}, {"seasonId", 10}, {"groupId", 1}, {"revision", 100}});
        respond(CMD_KESH_MAP_UPDATE, ladder(push.merge(told)));
        EXPECT_EQ(stateRequests(), asks ? 1u : 0u) << toJson(told);
    }
}

TEST_F(KeshMapTrafficTest, SettledImpactsAreRememberedByTheirToken) {
    // The listener has to be in place before the answer, since collect() gathers only what is
    // raised from then on.
    const auto& updates = collect(KESH_MAP_BATTLE_IMPACT_UPDATED);
    respond(CMD_KESH_MAP_BATTLE_RESULT,
            impacts({Value::object({{"userId", 7}, {"reservationToken", "b1"}, {"pending", true}}),
                     Value::object({{"userId", 7}, {"reservationToken", "b2"}, {"success", false}}),
                     Value::object({{"reservationToken", "b3"}})}));
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].size(), 2u);  // the one without a player is dropped
    // Both impacts with a player reach the event, but only the one that has not failed can be
    // recovered. A pending impact counts as recoverable.
    EXPECT_TRUE(map.recoveredKeshMapImpact("b1"));
    EXPECT_FALSE(map.recoveredKeshMapImpact("b2"));

    respond(CMD_KESH_MAP_BATTLE_RESULT,
            impacts({Value::object(
                {{"userId", 7}, {"reservationToken", "b1"}, {"earnedScore", 100}, {"resolvedTargetCode", "S061"}})}));
    // The second answer for b1 replaces the pending entry. It says nothing of pending, which then
    // reads as false, and it brings the score and the sector.
    const auto settled = map.recoveredKeshMapImpact("b1");
    ASSERT_TRUE(settled);
    EXPECT_FALSE(settled->pending);
    EXPECT_EQ(settled->scoreAdded, 100);
    EXPECT_EQ(settled->sectorCode(), "S061");

    // Thirty-two are kept: the oldest goes first, and a token told again keeps its place.
    for (int battle = 2; battle <= 32; ++battle)
        respond(CMD_KESH_MAP_BATTLE_RESULT,
                impacts({Value::object({{"userId", 7}, {"reservationToken", concat("t", battle)}})}));
    // b1 and t2 to t32 make 32, so the memory is full. Telling t2 again adds no entry, and t33 is
    // the one too many that pushes out b1, the oldest.
    respond(CMD_KESH_MAP_BATTLE_RESULT, impacts({Value::object({{"userId", 7}, {"reservationToken", "t2"}})}));
    respond(CMD_KESH_MAP_BATTLE_RESULT, impacts({Value::object({{"userId", 7}, {"reservationToken", "t33"}})}));
    EXPECT_FALSE(map.recoveredKeshMapImpact("b1"));
    EXPECT_TRUE(map.recoveredKeshMapImpact("t2"));
    EXPECT_TRUE(map.recoveredKeshMapImpact("t33"));
}

TEST_F(KeshMapTrafficTest, ADeckAnswerSaysHowManyDecksThereMayBeAndLeavesUnsaidFlagsMissing) {
    const auto& answers = collect(KESH_MAP_GET_DECKS);
    // The counts and decks are typed fields beside the JSON document, not inside it, so they are
    // put on the object that ladder() returns.
    TypedObject answer = ladder(Value::object({{"requestId", 1}}));
    answer.put(KEY_SUCCESS, true)
        .put(KEY_KESH_MAP_MAX_DECKS, 4)
        .put(KEY_KESH_MAP_DECKS,
             TypedArray{TypedObject{{KEY_KESH_MAP_DECK_INDEX, 1}}, TypedObject{{KEY_KESH_MAP_DECK_INDEX, 2},
                                                                               {KEY_KESH_MAP_DECK_READY, true},
                                                                               {KEY_KESH_MAP_DECK_USED_TODAY, false}}});
    respond(CMD_KESH_MAP_GET_DECKS, answer);
    respond(CMD_KESH_MAP_GET_DECKS, ladder(Value::object({{"requestId", 2}})));

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].maxDecks, 4);
    const std::vector<WarDeck>& decks = answers[0].decks.value();
    ASSERT_EQ(decks.size(), 2u);
    // The flags are optional: here they hold no value, whereas the second deck's usedToday holds a
    // false that was told. A deck is available only when it is told to be ready and told to be
    // unused, so silence does not make it so.
    EXPECT_FALSE(decks[0].ready);
    EXPECT_FALSE(decks[0].usedToday);
    EXPECT_FALSE(decks[0].isAvailable());
    EXPECT_EQ(decks[1].ready, true);
    EXPECT_EQ(decks[1].usedToday, false);
    EXPECT_TRUE(decks[1].isAvailable());
    EXPECT_FALSE(answers[1].success) << "no key_success is a failure";
    // Without the typed fields the number of decks falls back to 0.
    EXPECT_EQ(answers[1].maxDecks, 0);
}

// The standings arrive typed: the list that the scope names, the player's own clan apart, and what a row leaves unsaid
// kept apart from what it says.
TEST_F(KeshMapTrafficTest, StandingsReadTheListOfTheirScope) {
    const auto& answers = collect(KESH_MAP_LEADERBOARDS);
    // The score of 12,000,000,000 is beyond the 2,147,483,647 of a signed 32-bit integer, so a
    // narrower type on its way would show in the check below.
    const Value row = Value::object({{"rank", 2},
                                     {"name", "Wolves"},
                                     {"active", false},
                                     {"movement", "down"},
                                     {"destinationGroup", 3},
                                     {"earnedScore", 12'000'000'000}});
    // Both lists are filled, but only the row in entries is marked as the player's own. Reading
    // the group's clans for this scope would give one row as well, and the check of isOwn would
    // tell.
    respond(CMD_KESH_MAP_LEADERBOARDS,
            ladder(Value::object({{"requestId", 4},
                                  {"scope", "top_clans"},
                                  {"status", "ready"},
                                  {"season", Value::object({{"id", "7"}, {"number", 7}})},
                                  {"group", Value::object({{"clans", Value::array({row})}})},
                                  {"entries", Value::array({Value::object({{"rank", 1}, {"isOwn", true}})})},
                                  {"ownClan", row}})));
    respond(CMD_KESH_MAP_LEADERBOARDS,
            ladder(Value::object({{"scope", "own_group"},
                                  {"status", "somewhere_else"},
                                  {"group", Value::object({{"clans", Value::array({Value::object()})}})}})));

    ASSERT_EQ(answers.size(), 2u);
    const LadderStandings& top = answers[0];
    // The document carries no success field, and the standings still count as a success, unlike
    // the deck answer without its key.
    EXPECT_TRUE(top.success);
    EXPECT_EQ(top.requestId, 4);
    EXPECT_EQ(top.scope, LadderScope::Top);
    EXPECT_EQ(top.status, StandingsStatus::Ready);
    ASSERT_TRUE(top.season);
    EXPECT_EQ(top.season->number, 7);
    ASSERT_EQ(top.entries.size(), 1u);
    EXPECT_TRUE(top.entries[0].isOwn);
    ASSERT_TRUE(top.ownClan);
    EXPECT_EQ(top.ownClan->name, "Wolves");
    // Compares with false instead of testing for falsehood, because a missing value would pass the
    // latter. The nameless clan below has just such a missing value.
    EXPECT_EQ(top.ownClan->active, false);
    EXPECT_EQ(top.ownClan->move, StandingMove::Down);
    EXPECT_EQ(top.ownClan->destinationGroup, 3);
    EXPECT_EQ(top.ownClan->earnedScore, 12'000'000'000);

    const LadderStandings& group = answers[1];
    EXPECT_EQ(group.scope, LadderScope::Group);
    EXPECT_EQ(group.status, StandingsStatus::Preparing) << "a status outside the table";
    EXPECT_FALSE(group.season);
    // An empty object still makes a row. It is kept with its fields missing rather than dropped
    // from the standings.
    ASSERT_EQ(group.entries.size(), 1u);
    EXPECT_FALSE(group.entries[0].name) << "a clan without a name is told apart from one with an empty name";
    EXPECT_FALSE(group.entries[0].active);
    EXPECT_FALSE(group.entries[0].move);
}

}  // namespace brannoc
