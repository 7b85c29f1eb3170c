/*
 * Drives a GameServerClient with scripted links in place of sockets, and checks what its listeners
 * hear and when it drops the connection. One network plays back prepared bytes and the other
 * answers pings; a test installs one with useNetwork before it connects the client. From then on
 * the test's runtime moves time and the loop forward, and the links hand over their bytes when
 * they are polled.
 */
#include "platform/net/GameServerClient.h"

#include <gtest/gtest.h>

#include "platform/net/Network.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

using wire::Kind;

/// Its links open at once, and then deliver the given bytes in one piece.
class Playback final : public Network {
public:
    explicit Playback(std::string bytes) : _bytes(std::move(bytes)) {}

    // Each link gets its own copy of the bytes, so a second connection would hear them from the
    // start again.
    std::unique_ptr<Link> connect(const std::string&, int) override { return std::make_unique<PlaybackLink>(_bytes); }
    std::unique_ptr<Transfer> request(const HttpRequest&) override { return nullptr; }

private:
    struct PlaybackLink final : Link {
        explicit PlaybackLink(std::string all) : bytes(std::move(all)) {}
        void send(std::string_view) override {}
        std::string poll() override {
            markOpen();
            // The first poll takes everything and leaves an empty string, so later polls bring
            // nothing instead of the same messages again.
            return std::exchange(bytes, {});
        }
        std::string bytes;
    };

    std::string _bytes;
};

/// Its links open at once and answer every ping while `answering`; else they stay open and bring nothing back.
class Echo final : public Network {
public:
    // The links read this through their reference to the network at every ping, so a test can
    // silence a link that is already open.
    bool answering = true;

    std::unique_ptr<Link> connect(const std::string&, int) override { return std::make_unique<EchoLink>(*this); }
    std::unique_ptr<Transfer> request(const HttpRequest&) override { return nullptr; }

private:
    struct EchoLink final : Link {
        explicit EchoLink(Echo& owner) : network(owner) {}
        void send(std::string_view bytes) override {
            // One send may hold part of a frame or several, so the reader keeps what is unfinished
            // and the loop takes out every whole message.
            sent.feed(bytes);
            while (const auto message = sent.next()) {
                if (message->kind == Kind::Ping && network.answering)
                    replies += wire::encodeFrame(Kind::Pong, {{wire::ID, message->body.getLong(wire::ID)}});
            }
        }
        std::string poll() override {
            markOpen();
            return std::exchange(replies, {});
        }
        Echo& network;
        wire::FrameReader sent;
        std::string replies;
    };
};

// Callers add their listeners after this returns, so they count on the bytes arriving in later
// ticks, not during connect.
Ref<GameServerClient> play(std::string bytes) {
    useNetwork(std::make_shared<Playback>(std::move(bytes)));
    auto client = make<GameServerClient>();
    client->connect({});
    return client;
}

TEST(GameServerClient, AListenerMayThrowOrDisposeIt) {
    TestRuntime game;
    std::string bytes;
    // All three arrive in one piece: an exception at the first must not hold back the second, and
    // disposing at the second must silence the third.
    for (const char* name : {"throws", "disposes", "unheard"})
        bytes += wire::encodeFrame(Kind::Response, {{wire::NAME, name}});
    const auto client = play(bytes);
    Owner listener;
    StringArray heard;
    listener.listen(*client, notice::RESPONSE, [&](notice::Response& response) {
        EXPECT_FALSE(response.params);
        // The name is noted before the throw, so the list shows this call too.
        if (heard.emplace_back(response.name) == "throws")
            throw std::runtime_error("boom");
        client->dispose();
    });
    game.tick(3);
    EXPECT_EQ(heard, (StringArray{"throws", "disposes"}));
    EXPECT_EQ(game.takeUncaughtErrors().size(), 1U);
}

TEST(GameServerClient, SurvivesMutatedAndMisplacedMessages) {
    TestRuntime game;
    const TypedObject body{
        {wire::ID, 1}, {wire::NAME, "a"}, {wire::ROOM, "a"}, {wire::USERS, TypedArray{7}}, {wire::PARAMS, 3}};
    // The fixed seed makes every run play the same 300 rounds.
    Random dice(1);
    int lost = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        for (int count = 0; count < 8; ++count) {
            bytes += wire::encodeFrame(
                static_cast<Kind>(dice.integer(static_cast<int>(Kind::LoggedIn), static_cast<int>(Kind::Pong))), body);
        }
        // The remainder keeps the index inside the bytes. The new byte may happen to equal the old
        // one, so a round can also go undamaged.
        bytes[dice.next() % bytes.size()] = static_cast<char>(dice.next());
        const auto client = play(bytes);
        game.tick(2);
        for (const Room* room : client->joinedRooms())
            ASSERT_NE(room, nullptr);
        lost += !client->isConnected();
    }
    // Shows that the damage was bad enough in some rounds to cost the connection; otherwise the
    // test would prove little.
    EXPECT_GT(lost, 0);
}

TEST(GameServerClient, GivesUpALinkThatStaysSilentWhileItPings) {
    TestRuntime game;
    const auto echo = std::make_shared<Echo>();
    useNetwork(echo);
    const auto client = make<GameServerClient>();
    Owner listener;
    std::vector<std::string> losses;
    listener.listen(*client, notice::CONNECTION_LOST,
                    [&](const notice::ConnectionLost& lost) { losses.push_back(lost.reason); });
    client->connect({});
    game.tick(2);
    ASSERT_TRUE(client->isConnected());

    // Without pings, silence proves nothing; with them, a long battle is no silence, nor a loop that stood still.
    game.advance(60'000);
    client->enableLagMonitor(true);
    game.advance(60'000);
    // Only the clock moves here, by more than the 22 seconds of silence that end the link below.
    game.clock().advance(30'000);
    game.tick(3);
    EXPECT_TRUE(client->isConnected());

    // Pings are still read but get no answer. The limit lies between the two checks: 19 seconds
    // are borne, 19 + 3 = 22 are not.
    echo->answering = false;
    game.advance(19'000);
    EXPECT_TRUE(client->isConnected());
    game.advance(3'000);
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(losses, (std::vector<std::string>{"silent"}));
}

}  // namespace
}  // namespace brannoc
