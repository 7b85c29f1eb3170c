/*
 * Drives a server through scripted clients and checks what it promises around requests, rooms,
 * invitations, faults, its clock and broken input. A small feature, `Counters`, is added by the
 * tests that need a handler which fails halfway or documents of an awkward shape. Time moves when
 * a test advances it or gives the clock command, so expiry and delay need no waiting.
 */
#include "localserver/ServerFixture.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/Battle.h"
#include "protocol/Chests.h"
#include "protocol/Clans.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"
#include "protocol/Player.h"
#include "protocol/PlayerCards.h"
#include "protocol/PlayerStats.h"
#include "protocol/Rooms.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

using wire::Kind;

// Holds shapes that are easy to lose in storage: a map with integer keys and lists as values, and
// an optional that may be absent, false or true.
struct Counter {
    int count = 0;
    std::map<int, std::vector<std::string>> notes;
    std::optional<bool> flag;
    STORED_FIELDS(count, notes, flag)
};

class Counters final : public Feature {
public:
    explicit Counters(Server& server) : Feature(server) {
        // The echoed id comes back in a rejection too, so a client can tell which request was
        // refused.
        answer("req_count", "cmd_count", &Counters::count).echo({"id"});
    }

    Documents<Counter> counters{db(), "counter"};

private:
    TypedObject count(const Request& request) {
        // The id marks repeats, and "step" is the parameter a repeat has to match: the same id
        // with another step is a conflict, not a repeat.
        return once(request, request.params.getString("id"), {"step"}, [&] {
            // The edit and the push come before the two ways to fail. Were they later, a refusal
            // or crash would have nothing to undo and the test would prove nothing.
            const int count = ++counters.edit(request.user).count;
            send(request.user, "cmd_pushed", {});
            require(!request.params.has("refuse"), "refused");
            if (request.params.has("crash"))
                throw std::runtime_error("crashed");
            return TypedObject{{"count", count}};
        });
    }
};

using Frame = ServerFixture;

TEST_F(Frame, ARequestTakesEffectWholeAndOnce) {
    server().add<Counters>();
    ScriptedClient& ann = join("Ann");
    const TypedObject refused = ann.call("req_count", {{"id", "a"}, {"refuse", true}});
    EXPECT_EQ(refusalOf(refused), "refused");
    EXPECT_EQ(refused.getString("id"), "a");
    EXPECT_EQ(refusalOf(ann.call("req_count", {{"id", "a"}, {"crash", true}})), "server_error");
    // Two requests have failed, but only the crash counts as a server error; a refusal is an
    // ordinary answer.
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_FALSE(ann.take("cmd_pushed"));

    // The count is 1 although this is the third try with id "a": the failed tries left neither an
    // increment nor a remembered answer.
    EXPECT_EQ(ann.call("req_count", {{"id", "a"}}).getInt("count"), 1);
    EXPECT_TRUE(ann.take("cmd_pushed"));
    EXPECT_EQ(join("Bob").call("req_count", {{"id", "a"}}).getInt("count"), 1);

    restart();
    // The restarted server does not have the test's own feature until it is added again.
    server().add<Counters>();
    ScriptedClient& again = connect();
    again.signIn("Ann");
    EXPECT_EQ(again.call("req_count", {{"id", "a"}}).getInt("count"), 1);
    EXPECT_EQ(refusalOf(again.call("req_count", {{"id", "a"}, {"step", 2}})), "request_id_conflict");
    // The repeat of "a" was answered from the record and the conflict changed nothing, so the
    // stored count was still 1 and this makes it 2.
    EXPECT_EQ(again.call("req_count", {{"id", "b"}}).getInt("count"), 2);
}

TEST_F(Frame, DocumentsKeepTheirShape) {
    auto& counters = server().add<Counters>().counters;
    server().transact([&] {
        counters.edit("first") = {3, {{-7, {"x", "y"}}}, false};
        counters.edit(2).count = 1;
        EXPECT_EQ(counters.keys().size(), 2U);
        counters.erase(2);
    });
    EXPECT_EQ(counters.keys(), StringArray{"first"});
    EXPECT_EQ(counters.get("first").notes.at(-7), (StringArray{"x", "y"}));
    // Compared with false, not tested for falsehood: an optional that came back empty would fail
    // here.
    EXPECT_EQ(counters.get("first").flag, false);
    EXPECT_EQ(counters.find(2), nullptr);
}

TEST_F(Frame, GuardsAccountsAndRooms) {
    ScriptedClient& stranger = connect();
    EXPECT_EQ(refusalOf(stranger.call(REQ_USER_STATS)), "auth_required");
    stranger.joinLobby();
    EXPECT_TRUE(stranger.takeMessage(Kind::JoinRefused));

    ScriptedClient& ann = join("Ann");
    server().rooms().create("battle", "battles");
    ann.sendMessage(Kind::Join, {{wire::NAME, "battle"}});
    EXPECT_TRUE(ann.takeMessage(Kind::JoinRefused));
    // The room exists but Ann is not in it, which is told apart from a room that does not exist.
    EXPECT_EQ(refusalOf(ann.call(REQ_USER_STATS, {}, "battle")), "room_required");
    EXPECT_EQ(refusalOf(ann.call(REQ_USER_STATS, {}, "gone")), "room_not_found");
    EXPECT_EQ(refusalOf(ann.call("req_nothing")), "unknown_request");

    // The client asks for another tank base, and the variable keeps its old value.
    ann.sendMessage(Kind::SetVariables, {{wire::VARIABLES, TypedObject{{USER_VAR_TANK_BASE, "base_titan"}}}});
    EXPECT_EQ(ann.variables().getString(USER_VAR_TANK_BASE), "base_ranger");
}

TEST_F(Frame, InvitationsAreAnsweredByTheirInviteeOrExpire) {
    using enum InvitationReply::Answer;
    ScriptedClient& ann = join("Ann");
    ScriptedClient& bob = join("Bob");
    std::vector<InvitationReply::Answer> heard;
    const auto invite = [&] {
        return server().invitations().send(ann.user(), "Ann", bob.user(), 5, {},
                                           [&](const InvitationReply& reply) { heard.push_back(reply.answer); });
    };

    const TypedObject acceptance{{wire::ID, invite()}, {wire::CODE, wire::INVITATION_ACCEPTED}};
    // Three acceptances go out, one from the inviter herself. The callback hears two of them,
    // while Ann is sent a single reply.
    for (ScriptedClient* client : {&ann, &bob, &bob})
        client->sendMessage(Kind::AnswerInvitation, acceptance);
    EXPECT_TRUE(ann.takeMessage(Kind::InvitationReply));
    EXPECT_FALSE(ann.takeMessage(Kind::InvitationReply));
    invite();
    advance(6 * SECOND_MS);
    EXPECT_EQ(heard, (std::vector{Accepted, Accepted, Expired}));
}

TEST_F(Frame, FaultsDropDelayAndStall) {
    ScriptedClient& ann = join("Ann");
    for (const char* fault : {"drop cmd_set_user_stats", "delay cmd_set_user_stats 1s", "fault silent"}) {
        command(fault);
        ann.send(REQ_USER_STATS);
        EXPECT_FALSE(ann.take(CMD_SET_USER_STATS)) << fault;
    }
    command("fault silent off");
    advance(SECOND_MS);
    // Of the three answers, the dropped one is lost; the delayed one and the one held back by the
    // silence arrive now.
    EXPECT_EQ(std::ranges::count(ann.takeAll(), std::string(CMD_SET_USER_STATS), &ScriptedClient::Response::name), 2);
    EXPECT_THROW(command("fault nonsense"), Refusal);
}

TEST_F(Frame, TheClockStaysWhereItWasMoved) {
    const Millis start = server().now();
    command("clock 2d");
    EXPECT_THROW(command("clock -1h"), Refusal);
    restart();
    // Exactly two days on: the move outlives the restart, and the refused step back has left no
    // trace.
    EXPECT_EQ(server().now(), start + 2 * DAY_MS);
}

TEST_F(Frame, MutatedFramesEndOnlyTheirOwnSession) {
    ScriptedClient& bystander = join("Ann");
    command("create Mallory secret");
    const std::string frame = wire::encodeFrame(
        Kind::Request, {{wire::NAME, REQ_SET_USER_DECKS},
                        {wire::PARAMS, TypedObject{{KEY_DECK_INDEX, 1}, {KEY_DECK, TypedArray{"a", 2}}}}});
    Random dice(1);
    int ended = 0;
    for (int round = 0; round < 60; ++round) {
        ScriptedClient mallory(server());
        mallory.signIn("Mallory");
        std::string mutated = frame;
        mutated[dice.next() % mutated.size()] = static_cast<char>(dice.next());
        // Mallory's session is the newest, so the last id is hers and the bytes bypass her
        // client's own encoding.
        server().receive(server().sessions().lastId(), mutated);
        ended += !mallory.isConnected();
    }
    // At least one mutation must have ended a session, or the check on the bystander would say
    // nothing.
    EXPECT_GT(ended, 0);
    EXPECT_EQ(refusalOf(bystander.call(REQ_USER_STATS)), "");
}

TEST_F(Frame, NoHandlerTripsOverMistypedParameters) {
    ScriptedClient& ann = join("Ann", "level=10");
    const StringArray keys{KEY_INDEX,
                           KEY_DECK_INDEX,
                           KEY_DECK,
                           KEY_TANK,
                           KEY_CARTRIDGE_ID,
                           KEY_CHEST_SLOT,
                           KEY_DB_USERNAME,
                           KEY_EMAIL,
                           KEY_TARGET_USER_ID,
                           KEY_CLAN_ID,
                           KEY_MEDAL,
                           KEY_ACTION,
                           KEY_BATTLE_GAME_MODE,
                           KEY_BATTLE_ID,
                           "action",
                           "data",
                           "batch"};
    // Null, a negative, the largest 32-bit integer, a number beyond any integer type, text that is
    // not valid UTF-8, an array and an object; each in turn is put under all the keys at once.
    for (const TypedValue& value : TypedArray{nullptr, -1, 2147483647, 1e300, "\xff{", TypedArray{1}, TypedObject{}}) {
        TypedObject params;
        for (const std::string& key : keys)
            params.put(key, value);
        // Asks the router for its requests, so a newly registered one is covered without a change
        // here.
        for (const std::string& request : server().router().requests())
            ann.send(request, params);
    }
    EXPECT_TRUE(ann.isConnected());
}

TEST_F(Frame, ASecondServerCannotTakeTheDataFolder) {
    const VirtualClock clock;
    // The fixture's server is still running on the same options, hence on the same folder.
    EXPECT_THROW(Server(server().options(), clock), std::runtime_error);
}

}  // namespace
}  // namespace brannoc::localserver
