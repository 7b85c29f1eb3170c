// The battle scene against the real server, where a journey alone cannot reach: broken data and a corrected drive.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/controller/BattleController.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/ServerSync.h"
#include "client/battle/controller/BattleSession.h"
#include "client/battle/controller/SnapshotApplier.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/server/ServerManager.h"
#include "client/server/battle/BattleData.h"
#include "client/server/battle/BattleEvents.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"

namespace brannoc {
namespace {

using battle::BattleState;

class BattleSessionTest : public ::testing::Test {
protected:
    void play(std::string_view script) { _journey.run(script); }

    BattleSession& enterDuel() {
        play(R"(player tutorial=done
                server rig shoot=off drive=off
                wait scene SCENE_MENU
                search 1v1
                wait scene SCENE_BATTLE 60s
                await-turn)");
        return drive::runningBattle();
    }

private:
    drive::Journey _journey;
};

TEST_F(BattleSessionTest, ABattleWithoutThePlayerOffersOnlyTheWayBack) {
    const BattleSession& running = enterDuel();
    auto stranger = std::make_shared<BattleData>(running.data());
    for (auto& team : stranger->teamsData) {
        for (BattlePlayer& player : team) {
            if (player.playerID == running.myID())
                player.playerID = 424242;
        }
    }
    Root::instance()->scenes().request({.sceneName = SceneName::Battle, .sceneData = stranger});

    // However the alert is closed, it leads to the lobby.
    play(R"(wait Alert/@server_resp_error
            wait 2s
            expect no scene SCENE_BATTLE
            back
            wait scene SCENE_MENU)");
    EXPECT_EQ(drive::findBattle(), nullptr);
}

TEST_F(BattleSessionTest, ACorrectedDriveEndsWhereTheServerPutTheTank) {
    BattleSession& session = enterDuel();
    const double start = session.me().myPosition();
    // The client has lost track of its tank: it believes it stands far to the left of where it does.
    session.controller().sync().forceUpdateLocations({{session.myID(), start - 150}});

    std::vector<MovementAck> corrections;
    std::optional<double> told;
    std::optional<double> believed;
    Owner watch;
    watch.listen(ServerManager::instance(), BATTLE_MOVEMENT_ACK, [&](const MovementAck& ack) {
        if (ack.corrected)
            corrections.push_back(ack);
    });
    watch.listen(session, SNAPSHOT_ARRIVING, [&](const BattleStatePayload* payload) {
        if (payload->state != BattleState::Aiming || told)
            return;
        told = payload->snapshot.locations.value().at(session.myID());
        believed = session.me().myPosition();
    });

    play("drag move_handle 420,635 1s\nwait 300ms");
    ASSERT_FALSE(corrections.empty());
    EXPECT_EQ(corrections.front().reason, "speed");
    EXPECT_GT(corrections.front().baseline.generation.value_or(0), 0);
    // The correction put it back, and the finger that was still down drove on from there.
    EXPECT_GT(session.me().myPosition(), corrections.back().location);

    play("wait state aiming 60s");
    ASSERT_TRUE(told.has_value());
    EXPECT_NEAR(*believed, *told, 0.5);
    EXPECT_GT(*told, start);
}

}  // namespace
}  // namespace brannoc
