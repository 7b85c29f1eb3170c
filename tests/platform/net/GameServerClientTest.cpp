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

    std::unique_ptr<Link> connect(const std::string&, int) override { return std::make_unique<PlaybackLink>(_bytes); }
    std::unique_ptr<Transfer> request(const HttpRequest&) override { return nullptr; }

private:
    struct PlaybackLink final : Link {
        explicit PlaybackLink(std::string all) : bytes(std::move(all)) {}
        void send(std::string_view) override {}
        std::string poll() override {
            markOpen();
            return std::exchange(bytes, {});
        }
        std::string bytes;
    };

    std::string _bytes;
};

Ref<GameServerClient> play(std::string bytes) {
    useNetwork(std::make_shared<Playback>(std::move(bytes)));
    auto client = make<GameServerClient>();
    client->connect({});
    return client;
}

TEST(GameServerClient, AListenerMayThrowOrDisposeIt) {
    TestRuntime game;
    std::string bytes;
    for (const char* name : {"throws", "disposes", "unheard"})
        bytes += wire::encodeFrame(Kind::Response, {{wire::NAME, name}});
    const auto client = play(bytes);
    Owner listener;
    StringArray heard;
    listener.listen(*client, notice::RESPONSE, [&](notice::Response& response) {
        EXPECT_FALSE(response.params);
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
    Random dice(1);
    int lost = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        for (int count = 0; count < 8; ++count) {
            bytes += wire::encodeFrame(
                static_cast<Kind>(dice.integer(static_cast<int>(Kind::LoggedIn), static_cast<int>(Kind::Pong))), body);
        }
        bytes[dice.next() % bytes.size()] = static_cast<char>(dice.next());
        const auto client = play(bytes);
        game.tick(2);
        for (const Room* room : client->joinedRooms())
            ASSERT_NE(room, nullptr);
        lost += !client->isConnected();
    }
    EXPECT_GT(lost, 0);
}

}  // namespace
}  // namespace brannoc
