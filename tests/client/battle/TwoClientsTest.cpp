// Two whole clients, each on a thread of its own, duel through the server's sockets.

#include <gtest/gtest.h>

#include <future>

#include "battle/controller/BattleController.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/Snapshots.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/controller/WeaponPicker.h"
#include "client/config/BuildConfig.h"
#include "client/main/Main.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/server/battle/BattleData.h"
#include "client/stage/SearchData.h"
#include "drive/Game.h"
#include "drive/RunningBattle.h"
#include "drive/Screen.h"
#include "localserver/transport/ServerThread.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/net/Network.h"

namespace brannoc::drive {
namespace {

using battle::BattleState;
using namespace std::chrono_literals;

/// What a client saw of the duel.
struct Witness {
    battle::ByID<double> healthsBefore;
    battle::ByID<double> healthsAfter;
    std::string terrainBefore;
    std::string terrainAfter;
};

// Ticks the calling thread's loop until the condition holds, testing it once before the first
// tick. After 90 seconds it throws with the display tree in the message; in a duel, that exception
// reaches the test through the future.
void runUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain, seeing\n" + describeTree(stage()));
        loop().tick();
        std::this_thread::sleep_for(2ms);
    }
}

// Runs one client from start to the scoring of its first shot, entirely on the calling thread. It
// returns the healths and terrain from before the shot and those the client worked out by itself.
Witness duel(DeviceFacts device, localserver::ListenOptions ports, double powerShare) {
    const SystemClock clock;
    device.networkInterfaces.clear();
    Runtime runtime(std::move(device), clock, secureRandomSeed());
    useNetwork(makeSystemNetwork({"127.0.0.1"}));
    // Default options supply the HTTP port to be replaced by the one that the server really
    // listens on.
    const localserver::ListenOptions packaged;
    BuildConfig::redirectTargets("127.0.0.1", HostAndPort{"127.0.0.1", ports.port});
    BuildConfig::redirectTargets(concat(":", packaged.httpPort), concat(":", ports.httpPort));
    Main::instance().start();
    runUntil([] { return Root::instance() && Root::instance()->scenes().isShowing(SceneName::Menu); });
    Root::instance()->scenes().request(searchRequest({.mode = GameMode::OneVsOne}));
    // The battle is looked up again on each pass and tested first, since there is none until the
    // search succeeds. Waiting for the button as well lets its point be taken without a check
    // below.
    runUntil([] { return findBattle() && findBattle()->weapons().canFinishTurn() && reachablePoint("fire_btn"); });

    BattleSession& session = runningBattle();
    battle::BattleController& world = session.controller();
    Witness witness{.healthsBefore = getSnapshotHealths(world.units()),
                    .terrainBefore = world.terrain().getDataString()};
    // Two equal shots would meet in the middle, so one of them falls short.
    battle::Aim aim = solveAim(session);
    // A share of 1.0 keeps the solved power, while 0.3 turns a power of 80 into 24.
    aim.power *= powerShare;
    session.input().forceSetAimData(aim);
    const Point fire = reachablePoint("fire_btn").value();
    stage().touches().press(0, fire);
    stage().touches().release(0, fire);

    // Its own outcome, as it stands just before the server's arrives.
    runUntil([&] { return session.state() == BattleState::Shooting; });
    // The wait for the shooting state has to come first, as a world in which nothing has been
    // fired yet may be idle too.
    runUntil([&] { return world.shooting().isIdle(); });
    witness.healthsAfter = getPredictedSnapshotHealths(world.units());
    witness.terrainAfter = world.terrain().getDataString();
    runUntil([&] { return session.state() == BattleState::Scoring; });
    // The terrain must still be the client's own once scoring has begun, so the server's state
    // brought no change to it.
    EXPECT_EQ(world.terrain().getDataString(), witness.terrainAfter);
    return witness;
}

TEST(TwoClients, SeeTheSameHealthsAndTerrain) {
    // With this many medals, nobody is given a bot soon.
    const std::string options =
        "tutorial=done medals=9000 deck=shell,triple_shot,bouncer,heavy_shell,dart,scatter_shot";
    Game accounts;
    accounts.createPlayer("Ann", options);
    // Copied before the wipe, which makes room for Bob on the same Game; the two clients later
    // start from separate device facts.
    const DeviceFacts annsDevice = accounts.device();
    accounts.wipeDevice();
    accounts.createPlayer("Bob", options);
    // The first server is stopped before another one starts from the same options.
    accounts.killServer();

    // Port 0 lets the system choose free ports, so the duels are given those from listening().
    // Declared before the futures, the server also outlives them: their destructors wait for the
    // duels to end.
    const localserver::ServerThread server(accounts.serverOptions(), {.port = 0, .httpPort = 0, .httpsPort = 0});
    // Both duels must run at once, because each waits for the other as its opponent. A deferred
    // call would only start inside get().
    auto annsDuel = std::async(std::launch::async, duel, annsDevice, server.listening(), 1.0);
    auto bobsDuel = std::async(std::launch::async, duel, accounts.device(), server.listening(), 0.3);
    const Witness ann = annsDuel.get();
    const Witness bob = bobsDuel.get();

    // Bots have negative ids, so a lowest id above zero means that two players met.
    EXPECT_GT(ann.healthsAfter.begin()->first, 0) << "a bot took part";
    // Without these two checks, a duel in which neither shot did anything would pass the
    // comparisons below.
    EXPECT_NE(ann.healthsAfter, ann.healthsBefore);
    EXPECT_NE(ann.terrainAfter, ann.terrainBefore);
    EXPECT_EQ(ann.healthsAfter, bob.healthsAfter);
    EXPECT_EQ(ann.terrainAfter, bob.terrainAfter);
}

}  // namespace
}  // namespace brannoc::drive
