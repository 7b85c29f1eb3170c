/*
 * Runs the client's hub and the local server in one process, joined by a network in memory, from
 * the first connection to the arrival of a telemetry event. The hub's events drive the chain: the
 * connection brings the login, the login the signup, the signup the lobby, and the lobby the
 * requests for stats, cartridges and decks. The loop then gives both ends their turns, and the
 * checks come after it.
 */
#include "client/server/ServerManager.h"
#include "client/server/hub/LivenessWatch.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/CartridgeTraffic.h"
#include "client/server/traffic/LoadoutTraffic.h"
#include "client/server/traffic/RoomTraffic.h"
#include "client/server/traffic/SessionTraffic.h"
#include "client/server/traffic/StatsTraffic.h"
#include "client/telemetry/TelemetryManager.h"
#include "client/telemetry/TelemetryQueue.h"
#include "localserver/Server.h"
#include "localserver/transport/MemoryNetwork.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "protocol/Rooms.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

namespace brannoc {

TEST(HubOnLocalServer, BothEndsAgreeFromTheSignupToTheFirstTelemetryBatch) {
    const TemporaryFolder serverData;
    TestRuntime game;
    // The server runs on the game's clock and in the temporary folder, so both are declared before
    // it and outlive it.
    localserver::Server server(
        {.dataFolder = serverData.path(), .packageFolder = defaultPackageFolder(), .seed = 1, .cheapPasswords = true},
        game.clock());
    const auto network = std::make_shared<localserver::MemoryNetwork>();
    network->attach(&server);
    useNetwork(network);
    TelemetryManager& telemetry = TelemetryManager::instance();
    telemetry.initialize({.firebaseSupported = false});

    EventDispatcher& hub = Hub::events();
    Decks decks;
    Owner shell;
    shell.listen(hub, CONNECTION, [&] { SessionTraffic::instance().login(); });
    shell.listen(hub, LOGIN, [&](const LoginResult& result) {
        loginConfigs() = result.configs;
        SessionTraffic::instance().signup("Guest-ABCDEFGHI", "en", "1.0.0");
    });
    shell.listen(hub, SIGNUP, [&] { RoomTraffic::instance().joinRoom(VAL_LOBBY_ROOM_NAME); });
    shell.listen(hub, ROOM_JOIN, [&] {
        StatsTraffic::instance().requestUserStats();
        CartridgeTraffic::instance().requestUserCartridges();
        LoadoutTraffic::instance().requestUserDecks();
        telemetry.emit("first_steps");
    });
    shell.listen(hub, UPDATE_USER_DECKS, [&](const DeckUpdate& update) { decks = update.decks; });
    shell.listen(hub, SLOW_CONNECTION, [] { ADD_FAILURE() << "The server leaves pings unanswered"; });

    ServerManager::instance().connect();
    // Runs 25 seconds' worth of turns. The server steps after the client's tick, so it can take up
    // in the same turn what the client has just sent.
    for (int turn = 0; turn < 25 * TICKS_PER_SECOND; ++turn) {
        game.tick();
        server.step();
    }
    // Joins two answers: the last cartridge of the first deck must also be known, with a level,
    // from the cartridge answer.
    EXPECT_GE(UserData::instance().getCartridgeLevel(decks.at(0).value().back()), 1);
    EXPECT_TRUE(LoadoutTraffic::instance().equippedTank());
    // Kept with the rest of the login's game data, though only the server plays the bots.
    EXPECT_TRUE(loginConfigs().botConfig.isObject());
    const std::string events = server.command("events");
    EXPECT_TRUE(contains(events, "first_steps")) << events;
    EXPECT_FALSE(contains(events, "client_error") || contains(events, "request_failure")) << events;
    // An empty queue together with the event in the server's list shows that the batch was sent
    // and accepted, not merely dropped.
    EXPECT_TRUE(telemetry.queue().records().empty());
    // The runtime was given the network too and may hold it longer than the server lives, so the
    // server is detached before it goes.
    network->attach(nullptr);
}

}  // namespace brannoc
