// How the player's own shot is read back to them once it has ended, in a world built from a start message as the
// battle scene builds it.

#include <gtest/gtest.h>

#include "battle/ToyData.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TankCommands.h"
#include "battle/controller/TankController.h"
#include "battle/manager/TankManager.h"
#include "client/battle/controller/BattleWorld.h"
#include "client/battle/view/BattleStage.h"
#include "client/manager/TerrainAssets.h"
#include "client/server/battle/BattleData.h"
#include "client/stage/Assets.h"
#include "client/ui/text/TextBox.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Stage.h"

namespace brannoc {
namespace {

using battle::BattleState;

class ShotReadingTest : public BattleStage {
protected:
    static constexpr int ENEMY_ID = MY_ID + 1;

    ShotReadingTest() {
        TerrainAssets::setBattleTerrainAssetName(TerrainAssets::getAssetName(1));
        assetsCore().loadNow(concat(TerrainAssets::ASSET_DIRECTORY, TerrainAssets::battleTerrainAssetName(), ".atlas"));
    }

    /// A duel on level ground, the player's tank at x 400 and the enemy's where it is told. The player fires a heavy
    /// shell at 45 degrees upward with the power given; the enemy fires nothing.
    void duel(double enemyX, double power) {
        const std::string parts =
            R"([{"key_object_id": "base_ranger"}, {"key_object_id": "cannon_trooper"}, {"key_object_id": "hero_none"}])";
        const BattleData data = BattleData::read(parseJson(concat(
            R"({"key_battle_id": 1, "key_game_mode": "1v1", "key_shield_collision_version": 3,
                "key_teams_data": [[{"playerID": )",
            MY_ID, R"(, "playerName": "Ann"}], [{"playerID": )", ENEMY_ID,
            R"(, "playerName": "Bob"}]], "key_player_tank_parts": {")", MY_ID, R"(": )", parts, R"(, ")", ENEMY_ID,
            R"(": )", parts, R"(}, "key_terrain_data": ")", battle::flatTerrain(), R"(",
                "key_player_locations": {")",
            MY_ID, R"(": 400, ")", ENEMY_ID, R"(": )", enemyX, "}}")));
        _world.reset();
        stage().disposeChildren();
        _world = std::make_unique<BattleWorld>(stage(), data, MY_ID);
        battle::BattleController& world = _world->controller();
        world.setBattleTurn(1);
        world.setBattleState(BattleState::Moving);
        world.sync().forceUpdateWeapons({{MY_ID, {"heavy_shell", 1}}});
        world.commands().setTankAimAngle(MY_ID, -PI / 4);
        world.commands().setTankAimPower(MY_ID, power);
        world.setBattleState(BattleState::Shooting);
        world.shooting().fireShotPlan(std::make_shared<battle::SyncedRandoms>(std::vector{0.5}), 1,
                                      world.shooting().takeDefaultPlan());
        for (int frame = 0; frame < 600 && world.shooting().isShooting(); ++frame) {
            world.update();
            tick();
        }
    }

    static std::string readout() {
        const auto* word = stage().findChildIf([](DisplayObject& each) { return each.name() == "shot_readout"; });
        return word ? static_cast<const TextBox*>(word)->text() : "";
    }
    double enemyHealthLost() { return -_world->controller().units().getTankByID(ENEMY_ID)->healthChange(); }

    std::unique_ptr<BattleWorld> _world;
};

// A tank may stand at the side of the field, half beyond it, where no shot reaches: a shot that leaves the field
// through that half of the tank does nothing to it, and says so instead of marking a landing on the tank.
TEST_F(ShotReadingTest, AShotLostThroughTheFieldsSideWhereATankStandsSaysSo) {
    const struct {
        double enemyX;
        double power;
        bool hurts;
        const char* word;
        bool marked;
    } cases[] = {
        {1440, 0.82, true, "", false},
        {1440, 0.822, false, "shot_out_of_field", false},
        {1440, 0.9, false, "shot_long", true},
        {1380, 0.9, false, "shot_long", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(concat(row.enemyX, " at power ", row.power));
        duel(row.enemyX, row.power);
        EXPECT_EQ(enemyHealthLost() > 0, row.hurts);
        EXPECT_EQ(readout(), *row.word ? TextManager::getString(row.word) : "");
        EXPECT_EQ(find("landing_mark") != nullptr, row.marked);
    }
}

}  // namespace
}  // namespace brannoc
