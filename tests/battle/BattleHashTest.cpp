#include <gtest/gtest.h>

#include "battle/RandomBattle.h"
#include "battle/ToyData.h"
#include "battle/config/ArenaConfig.h"
#include "platform/core/Digest.h"

namespace brannoc::battle {
namespace {

// A new hash means that the rules have changed, and that recorded battles no longer play as they were fought.
TEST(BattleHash, ASeededBattleAlwaysGoesTheSameWay) {
    BattleSetup setup = toySetup({{250, 360, 470}, {1350, 1240, 1130}});
    setup.terrainData = buildTerrainData({400, 450, 420, 330, 440, 460, 410});
    const char* heroes[] = {"hero_ghost", "hero_gunner", "hero_yeti", "hero_owl", "hero_bomber", "hero_phoenix"};
    for (auto& [id, tank] : setup.tanks)
        tank.parts.hero.id = heroes[id - 1];

    HeadlessBattle battle(ToyData().build(), setup);
    Random random(2026);
    std::string history;
    int turns = 0;
    while (battle.livingTeams().size() > 1 && turns < 60) {
        battle.beginMoving(++turns);
        giveRandomOrders(battle, random);
        battle.beginAiming();
        ASSERT_TRUE(battle.resolveShooting(drawRandoms(random), battle.planShots()).isComplete);
        battle.explodeMinesUnderTanks();
        battle.beginScoring();
        history += describeWorld(battle.world());
    }
    EXPECT_GT(turns, 15);
    EXPECT_EQ(md5Hex(history), "e25a0859bf685d982c65df012d6be7f5") << turns << " turns";
}

}  // namespace
}  // namespace brannoc::battle
