// A search on the territory map while the player's war battle still runs leads back into that battle.

#include <gtest/gtest.h>

#include "client/battle/controller/BattleSession.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/server/battle/BattleData.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/KeshMapTraffic.h"
#include "drive/Journey.h"
#include "drive/RunningBattle.h"

namespace brannoc {
namespace {

TEST(WarBattleEntryTest, ASearchDuringTheWarBattleResumesIt) {
    drive::Journey journey;
    journey.run(R"(player level=5 tutorial=done
                   server set $me deck=shell,triple_shot,bouncer,heavy_shell,dart,scatter_shot
                   server clan $me Pioneers
                   wait scene SCENE_MENU)");
    KeshMapTraffic::instance().requestKeshMapSaveDeck(
        1, {"shell", "triple_shot", "bouncer", "heavy_shell", "dart", "scatter_shot"});
    journey.run(R"(wait 1s
                   search kesh_map_clan_war
                   wait scene SCENE_BATTLE 60s
                   wait state moving 60s)");
    const int battleId = drive::runningBattle().data().battleId;

    // As if the battle had been left for the lobby without the server knowing.
    Root::instance()->scenes().request({.sceneName = SceneName::Menu, .waitForLobbyJoin = true});
    journey.run(R"(wait scene SCENE_MENU
                   search kesh_map_clan_war
                   wait scene SCENE_BATTLE 60s
                   expect no Alert)");
    EXPECT_EQ(drive::runningBattle().data().battleId, battleId);
    EXPECT_TRUE(drive::runningBattle().data().isReconnectData);
}

}  // namespace
}  // namespace brannoc
