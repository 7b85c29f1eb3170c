// What keeps one connection from holding up the others: time-outs, a fair share of the server, hashing away from its
// thread, and a limit on guessing passwords.

#include "localserver/ServerFixture.h"
#include "localserver/accounts/Guesses.h"
#include "platform/core/Digest.h"
#include "protocol/Account.h"
#include "protocol/Player.h"

namespace brannoc::localserver {
namespace {

using wire::Kind;

// These limits are given to the server below, and the tests derive their waits and counts from
// them, so changing a value moves the tests along. The frame limit must stay well under the idle
// one for the two causes to be told apart.
constexpr Millis IDLE_MS = 10 * SECOND_MS;
constexpr Millis FRAME_MS = 2 * SECOND_MS;
constexpr int SHARE = 10;

class Connections : public ServerFixture {
protected:
    Connections()
        : ServerFixture([](ServerOptions& options) {
              options.idleTimeoutMs = IDLE_MS;
              options.frameTimeoutMs = FRAME_MS;
              options.messagesPerTurn = SHARE;
          }) {}

    // Joins the frames into one string, so a single receive() delivers them as a burst.
    static std::string pings(int count) {
        std::string frames;
        for (int id = 0; id < count; ++id)
            frames += wire::encodeFrame(Kind::Ping, {{wire::ID, id}});
        return frames;
    }

    // Empties the queue of pongs, so each count covers what was answered since the previous call.
    static int takePongs(ScriptedClient& client) {
        int pongs = 0;
        while (client.takeMessage(Kind::Pong))
            ++pongs;
        return pongs;
    }

    /// Takes what waits for it first: a closed session still hands over its goodbye.
    bool isOpen(SessionId session) {
        server().takeOutput(session);
        return server().takeOutput(session).has_value();
    }
};

TEST_F(Connections, SilentAndHalfSentOnesCloseOnTimeAndTalkingOnesStay) {
    const SessionId mute = server().connect("192.0.2.1");
    const SessionId halfway = server().connect("192.0.2.2");
    const std::string login = wire::encodeFrame(Kind::Login, {{wire::ZONE, wire::DEFAULT_ZONE}});
    // The login is complete, but just three bytes of the ping follow, so the server is left
    // waiting for the rest of a frame.
    server().receive(halfway, login + pings(1).substr(0, 3));
    ScriptedClient& talker = connect();
    ScriptedClient& quiet = connect();

    // The first check falls at 1.9 seconds and the second at 2.1, on either side of the 2 second
    // limit.
    advance(FRAME_MS - 100);
    EXPECT_TRUE(isOpen(mute));
    EXPECT_TRUE(isOpen(halfway));
    advance(200);
    EXPECT_FALSE(isOpen(mute)) << "it never logged in";
    EXPECT_FALSE(isOpen(halfway)) << "its frame never ended";

    // Twenty seconds, twice the idle limit, with a ping every second from the talker and nothing
    // from the quiet one.
    for (Millis waited = 0; waited < 2 * IDLE_MS; waited += SECOND_MS) {
        talker.sendMessage(Kind::Ping, {{wire::ID, waited}});
        advance(SECOND_MS);
    }
    EXPECT_TRUE(talker.isConnected());
    EXPECT_FALSE(quiet.isConnected());
    EXPECT_EQ(quiet.takeMessage(Kind::Goodbye).value_or(TypedObject()).getString(wire::REASON), "idle");
}

TEST_F(Connections, AConnectionHasItsShareEachTurnAndAFloodCloses) {
    ScriptedClient& eager = connect();
    ScriptedClient& other = connect();
    // Of 30 pings 10 are answered on arrival and 10 at the next step, leaving 10. One more arrives
    // and makes 11: its receive() answers 10 and the step after it the last.
    server().receive(eager.sessionId(), pings(3 * SHARE));
    EXPECT_EQ(takePongs(eager), SHARE);
    other.sendMessage(Kind::Ping, {});
    EXPECT_EQ(takePongs(other), 1) << "the others are not held up";
    server().step();
    EXPECT_EQ(takePongs(eager), SHARE) << "the rest wait for their turns";
    server().receive(eager.sessionId(), pings(1));
    EXPECT_EQ(takePongs(eager), SHARE);
    server().step();
    EXPECT_EQ(takePongs(eager), 1);

    // Enough frames that the bytes still waiting exceed the largest frame size even after one
    // share of 10 has been answered. The division rounds down, and the two extra shares more than
    // make up for that.
    const std::string flood = pings(static_cast<int>(wire::MAX_FRAME_BYTES / pings(1).size()) + 2 * SHARE);
    server().receive(eager.sessionId(), flood);
    EXPECT_FALSE(eager.isConnected());
    EXPECT_TRUE(other.isConnected());
}

/// Keeps the work until the test lets it finish.
class HeldWorkers final : public Workers {
public:
    // Stores the job without running it, so the server has to go on with no result at hand.
    void run(std::function<std::string()> work, std::function<void(std::string)> done) override {
        _jobs.push_back({std::move(work), std::move(done)});
    }

    std::size_t waiting() const { return _jobs.size(); }
    // The job leaves the list before done() is called, so a run() made from inside done() finds
    // the list in order. Later jobs move down one place: after finish(1) the earlier job is still
    // number 0.
    void finish(std::size_t job) {
        auto [work, done] = std::move(_jobs.at(job));
        _jobs.erase(_jobs.begin() + static_cast<std::ptrdiff_t>(job));
        done(work());
    }

private:
    std::vector<std::pair<std::function<std::string()>, std::function<void(std::string)>>> _jobs;
};

TEST_F(Connections, HashesAreWorkedOutAsideAndAnswersKeepTheirConnectionsOrder) {
    command("create Ann secret");
    command("create Bob secret");
    ScriptedClient& player = join("Cyd");
    HeldWorkers workers;
    // Set after Cyd has joined, since a sign-up or sign-in made from here on stays unanswered
    // until finish() is called.
    server().setWorkers(&workers);

    ScriptedClient& ann = connect();
    ScriptedClient& bob = connect();
    for (ScriptedClient* client : {&ann, &bob}) {
        client->send(REQ_VALIDATE_CREDENTIALS, {{KEY_DB_USERNAME, client == &ann ? "Ann" : "Bob"},
                                                {KEY_PASSWORD, md5Hex(client == &ann ? "secret" : "wrong")}});
        client->sendMessage(Kind::Ping, {{wire::ID, 1}});
    }
    EXPECT_EQ(workers.waiting(), 2U);
    EXPECT_EQ(refusalOf(player.call(REQ_USER_STATS)), "") << "a signed-in player is answered meanwhile";
    EXPECT_TRUE(ann.takeAll().empty());
    EXPECT_FALSE(ann.takeMessage(Kind::Pong)) << "the ping waits behind the sign-in";

    // Returns nothing because ASSERT_FALSE leaves the lambda with a bare return. The front answer
    // must exist before it is read.
    const auto answered = [](ScriptedClient& client, const std::string& refusal) {
        const auto answers = client.takeAll();
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.front().name, CMD_VALIDATE_CREDENTIALS);
        EXPECT_EQ(refusalOf(answers.front().params), refusal);
        EXPECT_TRUE(client.takeMessage(Kind::Pong));
    };
    // Bob's job was queued second but ends first: he gets his answer and his pong while Ann's
    // connection still waits.
    workers.finish(1);
    answered(bob, "auth_wrong_credentials");
    EXPECT_FALSE(ann.takeMessage(Kind::Pong));
    workers.finish(0);
    answered(ann, "");

    // A sign-up hashes its password aside too, and is made once.
    ScriptedClient& newcomer = connect();
    newcomer.send(REQ_USER_SIGNUP, {{KEY_DB_USERNAME, "Dee"}, {KEY_PASSWORD, md5Hex("secret")}});
    ASSERT_EQ(workers.waiting(), 1U);
    workers.finish(0);
    EXPECT_EQ(refusalOf(newcomer.take(CMD_CREATE_USER).value_or(TypedObject())), "");
    // The workers live on this function's stack, so the server must let go of them before they
    // end. The sign-in below also needs its hash without anyone calling finish().
    server().setWorkers(nullptr);
    EXPECT_EQ(refusalOf(connect().signIn("Dee")), "");
}

TEST_F(Connections, GuessesWaitLongerEachTimeButTheRightPasswordGetsInAfterTheWait) {
    command("create Ann secret");
    command("create Bob secret");
    // Makes one wrong sign-in a second, each on a new connection, and returns how many were judged
    // and not turned away for coming too soon.
    const auto tries = [&](const std::string& name, const std::string& address, Millis during) {
        int tried = 0;
        for (Millis waited = 0; waited < during; waited += SECOND_MS) {
            if (refusalOf(connect(address).signIn(name, "guess")) != "account_too_many_attempts")
                ++tried;
            advance(SECOND_MS, SECOND_MS);
        }
        return tried;
    };
    EXPECT_LE(tries("Ann", "192.0.2.1", MINUTE_MS), 10);
    // The password is right and the address is new, so the wait belongs to the name.
    EXPECT_EQ(refusalOf(connect("192.0.2.9").signIn("Ann")), "account_too_many_attempts") << "from anywhere";
    advance(Guesses::LONGEST_WAIT, SECOND_MS);
    EXPECT_EQ(refusalOf(connect("192.0.2.9").signIn("Ann")), "");
    // The success cleared the tally: this mistake is judged as a first one again.
    EXPECT_EQ(refusalOf(connect("192.0.2.9").signIn("Ann", "typo")), "auth_wrong_credentials") << "counted afresh";

    // From one address, at many names.
    int tried = 0;
    // Each name is tried once and the clock stands still, so no name's own tally can cause a
    // refusal; what runs out is the allowance of the address.
    for (int name = 0; name < 30; ++name)
        tried += refusalOf(connect("192.0.2.2").signIn(concat("Name", name), "guess")) != "account_too_many_attempts";
    EXPECT_EQ(tried, Guesses::FREE_FAILURES);
    EXPECT_EQ(refusalOf(connect("192.0.2.2").signIn("Bob")), "account_too_many_attempts");
    // Bob gets in from elsewhere, so the refusal above was not held against his name.
    EXPECT_EQ(refusalOf(connect("192.0.2.3").signIn("Bob")), "");
}

}  // namespace
}  // namespace brannoc::localserver
