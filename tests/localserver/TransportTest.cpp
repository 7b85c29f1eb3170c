// The game's client against the server, over real sockets on loopback and through memory.

#include <thread>

#include "localserver/ServerFixture.h"
#include "localserver/transport/Certificate.h"
#include "localserver/transport/MemoryNetwork.h"
#include "localserver/transport/OperatorLine.h"
#include "localserver/transport/ServerThread.h"
#include "platform/core/Digest.h"
#include "platform/core/Files.h"
#include "platform/net/Fetch.h"
#include "platform/net/GameServerClient.h"
#include "protocol/Account.h"
#include "protocol/Login.h"
#include "protocol/Player.h"
#include "protocol/Rooms.h"
#include "support/TestRuntime.h"

namespace brannoc::localserver {
namespace {

// The tests expect nothing to listen on this port, so a client that is given it fails to connect
// there.
constexpr int CLOSED_PORT = 1;

/// Walks a client from the connection into the lobby, and keeps what it hears.
class Visitor : public Owner {
public:
    // Each step is sent from the notice that answers the one before: connection, login with an
    // empty name, sign-up, then the lobby. The listeners are in place before connect() is called,
    // so no notice can come too early. They hold this, so a Visitor has to stay where it was
    // built.
    explicit Visitor(const ConnectionSettings& settings, const std::string& name = "Ann") {
        // The result is kept on failure too, which is how a test can tell a refused connection
        // from one still under way.
        listen(*client, notice::CONNECTION, [this](notice::Connection& result) {
            connection = result;
            client->login("", {});
        });
        // The name is captured by value, because the listener runs long after the constructor's
        // argument may be gone.
        listen(*client, notice::LOGIN, [this, name](notice::Login& login) {
            loginData = *login.data;
            client->sendRequest(REQ_USER_SIGNUP,
                                TypedObject{{KEY_DB_USERNAME, name}, {KEY_PASSWORD, md5Hex("secret")}});
        });
        // Only the answer to the sign-up leads on to the lobby; responses to other requests are
        // ignored.
        listen(*client, notice::RESPONSE, [this](notice::Response& response) {
            if (response.name == CMD_CREATE_USER)
                client->joinRoom(VAL_LOBBY_ROOM_NAME);
        });
        listen(*client, notice::CONNECTION_LOST,
               [this](notice::ConnectionLost& loss) { losses.push_back(loss.reason); });
        listen(*client, notice::LAG_SAMPLE, [this](int milliseconds) { lag = milliseconds; });
        client->connect(settings);
    }

    // The first check guards the rest: until a room has been joined, there may be no lobby to look
    // up.
    bool isInLobby() const {
        return client->lastJoinedRoom() && client->findRoom(VAL_LOBBY_ROOM_NAME)->contains(*client->mySelf());
    }

    Ref<GameServerClient> client = make<GameServerClient>();
    std::optional<notice::Connection> connection;
    TypedObject loginData;
    StringArray losses;
    int lag = -1;
};

class Sockets : public testing::Test, protected TestRuntime {
protected:
    // Reads the ports that the running server was given, so it must not be called once a test has
    // reset the server.
    ConnectionSettings settings() const {
        return {.port = server->listening().port, .httpPort = server->listening().httpPort, .tunnelPollingMs = 20};
    }

    /// The client's time is virtual, but the server's thread needs real time.
    bool waitFor(const std::function<bool()>& condition) {
        // Each pass sleeps 5 ms of real time for the server's thread, then moves the client's
        // clock by 1 and runs its loop. A client timeout of 40 ms thus takes about 40 passes, at
        // least 200 ms of real time. The limit of 20 seconds is real time, and a condition that
        // already holds returns without a tick.
        for (const SystemClock real; !condition(); std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (real.uptimeMs() > 20 * SECOND_MS)
                return false;
            clock().advance(1);
            loop().tick();
        }
        return true;
    }

    // Turns the asynchronous fetch into a plain call. If no result comes in time, the test is
    // marked as failed and an empty result is returned, so the caller can go on.
    HttpResult download(const HttpRequest& request) {
        Owner owner;
        std::optional<HttpResult> result;
        fetch(owner, request, [&](HttpResult& done) { result = done; });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }));
        return result.value_or(HttpResult());
    }

    // The order of these members matters: the options need the folder's path and the server needs
    // the options. Destruction runs backwards, so the server stops before its folder is removed.
    TemporaryFolder folder;
    ServerOptions options{.dataFolder = folder.path(), .packageFolder = defaultPackageFolder(), .cheapPasswords = true};
    // Port 0 lets the system pick free ports. The optional lets a test stop the server midway.
    std::optional<ServerThread> server{std::in_place, options, ListenOptions{.port = 0, .httpPort = 0, .httpsPort = 0}};
};

TEST_F(Sockets, SocketAndTunnelBothCarryASessionToItsEnd) {
    // Only the socket port is closed; the HTTP port stays right, so Bob's client has to fall back
    // to the tunnel.
    ConnectionSettings blocked = settings();
    blocked.port = CLOSED_PORT;
    Visitor direct(settings(), "Ann");
    Visitor tunnelled(blocked, "Bob");
    // Waiting for two users in Ann's copy of the room makes sure that she has heard of Bob before
    // he is kicked.
    ASSERT_TRUE(waitFor([&] {
        return direct.isInLobby() && tunnelled.isInLobby() && direct.client->lastJoinedRoom()->users.size() == 2;
    }));
    EXPECT_EQ(direct.client->connectionMode(), "socket");
    EXPECT_EQ(tunnelled.client->connectionMode(), "http");
    EXPECT_TRUE(direct.loginData == tunnelled.loginData);
    EXPECT_EQ(tunnelled.client->mySelf()->variables.getString(USER_VAR_TANK_HERO), "hero_none");

    sendOperatorCommand(folder.path(), "kick Bob");
    ASSERT_TRUE(
        waitFor([&] { return !tunnelled.losses.empty() && direct.client->lastJoinedRoom()->users.size() == 1; }));
    EXPECT_EQ(tunnelled.losses, StringArray{"kicked"});
    // Unlike the kick, a server that stops gives the client no reason of its own, hence "unknown"
    // below.
    server.reset();
    ASSERT_TRUE(waitFor([&] { return !direct.losses.empty(); }));
    EXPECT_EQ(direct.losses, StringArray{"unknown"});
    // Nothing is checked afterwards: the request on a lost connection just must not throw or
    // crash.
    direct.client->sendRequest(REQ_USER_STATS);

    // With both ports closed neither the socket nor the tunnel can work, and the client must
    // report that rather than keep trying in silence.
    Visitor late({.port = CLOSED_PORT, .httpPort = CLOSED_PORT});
    ASSERT_TRUE(waitFor([&] { return late.connection.has_value(); }));
    EXPECT_FALSE(late.connection->success);
}

TEST_F(Sockets, GarbageClosesThatConnectionWithAReason) {
    // A bare link instead of the game's client, so that the test can send bytes that are no valid
    // frame.
    const auto link = network()->connect("127.0.0.1", settings().port);
    wire::FrameReader reader;
    ASSERT_TRUE(waitFor([&] {
        reader.feed(link->poll());
        return link->state() == Link::State::Open;
    }));
    link->send("GET / HTTP/1.1\r\n\r\n");
    // Polling goes on until the link closes, so the reader also gets the last bytes, which carry
    // the reason.
    ASSERT_TRUE(waitFor([&] {
        reader.feed(link->poll());
        return link->state() == Link::State::Closed;
    }));
    EXPECT_EQ(reader.next().value().body.getString(wire::REASON), "bad frame: message too large");
}

TEST_F(Sockets, TheSplashComesOnlyOverTrustedHttps) {
    ASSERT_EQ(download({.url = makeUrl("http", "127.0.0.1", settings().httpPort, "/maintenance.txt?t=1")}).body, "0");
    const std::string picture(100'000, 'p');
    writeFile(folder.path() + "/picture", picture);
    sendOperatorCommand(folder.path(), concat("splash ", folder.path(), "/picture"));
    // Ann signs in after the splash command, since the manifest is read from her login data.
    Visitor ann(settings());
    ASSERT_TRUE(waitFor([&] { return ann.isInLobby(); }));
    const TypedObject manifest = ann.loginData.getObject(KEY_LIVE_OPS_SPLASH);
    const std::string url = manifest.getString(KEY_URL);

    // The same address is tried three times: with the server's certificate unknown, then accepted
    // for another host only, then for the right host. Only the last may deliver the picture.
    EXPECT_EQ(download({.url = url}).error, HttpError::Security);
    useNetwork(makeSystemNetwork({"another.host", server->certificateFile()}));
    EXPECT_EQ(download({.url = url}).error, HttpError::Security);
    useNetwork(makeSystemNetwork({"127.0.0.1", server->certificateFile()}));
    EXPECT_EQ(md5Hex(download({.url = url}).body), manifest.getString(KEY_SPLASH_CHECKSUM_MD5));
    // The limit is 99,999 bytes for a picture of 100,000, so one byte too many is enough to be
    // refused.
    EXPECT_EQ(download({.url = url, .maxBytes = picture.size() - 1}).error, HttpError::TooLarge);
    EXPECT_EQ(download({.url = url + "0"}).status, 404);
    EXPECT_EQ(download({.url = "file://" + folder.path() + "/picture"}).error, HttpError::Io);
}

TEST_F(Sockets, StrangersCannotOperateAndTakenPortsAreNamed) {
    // The other tests send "clock" successfully through sendOperatorCommand, so the 404 is due to
    // the bare address and not to the command.
    EXPECT_EQ(
        download(
            {.url = makeUrl("http", "127.0.0.1", settings().httpPort, "/operator/"), .method = "POST", .body = "clock"})
            .status,
        404);
    EXPECT_THROW(sendOperatorCommand(folder.path(), "nonsense"), std::runtime_error);
    // The fixture's own server holds this port; the failed start is reported as a null result.
    EXPECT_EQ(startEmbeddedServer(options, settings().port, 0), nullptr);
}

// A command sent as a server starts on the folder reaches it, not the one before it.
TEST(OperatorLine, ACommandRightAfterAStartReachesTheNewServer) {
    TemporaryFolder folder;
    const ServerOptions options{
        .dataFolder = folder.path(), .packageFolder = defaultPackageFolder(), .cheapPasswords = true};
    // A ServerThread can exist before its server has taken the folder, so a command sent at once
    // might not find it in use.
    const auto whenInUse = [&] {
        while (!DataFolder::isInUse(folder.path()))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    ListenOptions listen{.port = 0, .httpPort = 0, .httpsPort = 0};
    {
        const ServerThread earlier(options, listen);
        whenInUse();
        sendOperatorCommand(folder.path(), "clock");
        // The next server listens on the same HTTP port. If the earlier one was given 50123, the
        // address it left on disk now leads to the new server, and only the secret shows that it
        // is out of date.
        listen.httpPort = earlier.listening().httpPort;
    }
    // The earlier server's address is still on disk, at the same port, with a secret that no longer holds.
    const ServerThread server(options, listen);
    whenInUse();
    EXPECT_NO_THROW(sendOperatorCommand(folder.path(), "clock"));
}

// A server that starts while a command works on the folder itself waits for the command to end.
TEST(OperatorLine, AServerThatStartsDuringACommandWaitsForIt) {
    TemporaryFolder folder;
    const ServerOptions options{
        .dataFolder = folder.path(), .packageFolder = defaultPackageFolder(), .cheapPasswords = true};
    const SystemClock clock;
    // This Server stands for the command at work: it holds the folder until the reset below.
    std::optional<Server> command(std::in_place, options, clock);
    const ServerThread server(options, {.port = 0, .httpPort = 0, .httpsPort = 0});
    // Gives the thread time to run into the occupied folder; without the pause it might start only
    // after the folder is free.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    command.reset();
    // The command's hold has ended, so a folder in use now means that the waiting server has taken
    // it.
    for (const auto startedAt = clock.uptimeMs(); !DataFolder::isInUse(folder.path());) {
        ASSERT_LT(clock.uptimeMs() - startedAt, 10'000) << "the server gave up";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NO_THROW(sendOperatorCommand(folder.path(), "clock"));
}

// The server's own certificate or key, garbled on its disk, stops it with a message that names both.
TEST(DamagedCertificate, StopsTheServerNamingItsFiles) {
    TemporaryFolder folder;
    // Creates both files first, so that the loop has intact contents to keep and put back.
    ensureCertificate(folder.path());
    const SystemClock clock;
    for (const std::string& file : {certificateFile(folder.path()), privateKeyFile(folder.path())}) {
        const std::string kept = readFile(file);
        writeFile(file, "-----BEGIN garbled");
        SocketFrontEnd front({.port = 0, .httpPort = 0, .httpsPort = 0});
        Server server({.dataFolder = folder.path(), .packageFolder = defaultPackageFolder(), .cheapPasswords = true},
                      clock);
        try {
            front.run(server);
            ADD_FAILURE() << "it serves with " << file << " garbled";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(certificateFile(folder.path())), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(privateKeyFile(folder.path())), std::string::npos) << error.what();
        }
        // Restored before the next pass, so that only one of the two files is damaged at a time.
        writeFile(file, kept);
    }
}

TEST_F(Sockets, AFetchTimesOutOrIsCancelled) {
    // It listens but is never run, so a request to it gets no answer.
    const SocketFrontEnd deaf({.port = 0, .httpPort = 0, .httpsPort = 0});
    const std::string url = makeUrl("http", "127.0.0.1", deaf.listening().httpPort, "/ping");
    Owner owner;
    // The cancelled fetch would time out after 20 ms. The download below keeps the loop running
    // until its own 40 ms have passed, so a callback that still came would fail the test.
    fetch(owner, {.url = url, .timeoutMs = 20}, [](HttpResult&) { ADD_FAILURE(); }).cancel();
    EXPECT_EQ(download({.url = url, .idleTimeoutMs = 40}).error, HttpError::Timeout);
}

class InMemory : public ServerFixture {
protected:
    InMemory() {
        memory->attach(&server());
        useNetwork(memory);
    }

    // Moves the client's and the server's clocks together in steps of 20 ms. A time that is no
    // multiple of 20 is rounded up: 50 runs as 60.
    void run(int milliseconds) {
        for (int passed = 0; passed < milliseconds; passed += 20) {
            game.advance(20);
            advance(20);
        }
    }

    std::shared_ptr<MemoryNetwork> memory = std::make_shared<MemoryNetwork>();
    TestRuntime game;
};

TEST_F(InMemory, ACutEndsSocketAndTunnelAtBothEnds) {
    Visitor direct({}, "Ann");
    // Closed only after Ann's connect, so she gets the socket and Bob is left with the tunnel.
    memory->setSocketPortOpen(false);
    Visitor tunnelled({}, "Bob");
    run(1000);
    ASSERT_TRUE(direct.isInLobby() && tunnelled.isInLobby());
    memory->cut();
    run(1000);
    EXPECT_EQ(direct.losses.size() + tunnelled.losses.size(), 2U);
    EXPECT_TRUE(server().sessions().onlineUsers().empty());
}

TEST_F(InMemory, AStallShowsInTheLag) {
    Visitor ann({});
    run(200);
    ann.client->enableLagMonitor(true);
    run(1100);
    EXPECT_LT(ann.lag, 50);
    command("fault silent");
    run(9000);
    command("fault silent off");
    run(100);
    // The Visitor keeps just the latest sample, so this reads one that replaced the small value
    // checked before the fault.
    EXPECT_GT(ann.lag, 500);
}

TEST_F(InMemory, TheClientMirrorsRoomsThatTheServerJoinsAndRemoves) {
    Visitor ann({});
    run(200);
    server().rooms().create("battle", "battles", {{ROOM_VAR_ARENA, 3}});
    // Ann is the only user online, so she is the first. The server puts her into the room without
    // any request from her client.
    server().rooms().join(server().sessions().onlineUsers().at(0), "battle");
    run(100);
    EXPECT_EQ(ann.client->joinedRooms().size(), 2U);
    EXPECT_EQ(ann.client->lastJoinedRoom()->variables.getInt(ROOM_VAR_ARENA), 3);
    server().rooms().remove("battle");
    run(100);
    // Once the battle is gone, the lobby, which she never left, counts as the last joined room
    // again.
    EXPECT_EQ(ann.client->lastJoinedRoom()->name, VAL_LOBBY_ROOM_NAME);
    EXPECT_EQ(ann.client->findRoom("battle"), nullptr);
}

}  // namespace
}  // namespace brannoc::localserver
