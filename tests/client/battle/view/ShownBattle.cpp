/*
 * Puts a whole battle on the stage for tests: a setup made from the packaged arena data, a
 * controller that runs it, and a presenter that links the controller to the real views. begin
 * builds this chain anew and has to come before any call that reaches the world, the field or a
 * tank. After it, arm gives a tank a weapon and a computed aim, fire starts the shot, and play
 * moves the controller and the stage on together.
 */
#include "client/battle/view/ShownBattle.h"

#include <cmath>

#include "battle/config/ArenaConfig.h"
#include "battle/config/ConfigCheck.h"
#include "battle/config/GameConfig.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TankCommands.h"
#include "battle/manager/TankManager.h"
#include "battle/model/BattleSetup.h"
#include "client/battle/view/BattleSky.h"
#include "client/config/LoginConfigs.h"
#include "client/manager/TerrainAssets.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace brannoc {

using namespace battle;

namespace {

// begin sets this turn and fire shoots in it, so the two agree.
constexpr int TURN = 1;
// These lists are indexed by tank across both teams, so their six entries allow at most 3 a side.
constexpr const char* NAMES[] = {"Ann", "Brannoc", "Ёжик", "Ironsides", "شاهین", "Zed"};
constexpr const char* BASES[] = {"ranger", "scout", "bulwark", "crawler", "glider", "titan"};
constexpr const char* CANNONS[] = {"trooper", "stubby", "longshot", "twin", "tesla", "dragon"};

BattleSetup makeSetup(const ArenaConfig& arenas, int arena, int teamSize, const std::string& hero) {
    BattleSetup setup;
    setup.rules.shieldCollisionVersion = ShieldCollisionRules::FilledSector;
    setup.terrainData = arenas.arena(arena).terrains.front();
    for (const std::vector<double>& places : arenas.spawnLocations({teamSize, teamSize})) {
        TeamModel& team = setup.teams.emplace_back();
        for (const double x : places) {
            const int index = static_cast<int>(setup.tanks.size());
            const TankParts parts{{concat("base_", BASES[index]), 1 + index * 2},
                                  {concat("cannon_", CANNONS[index]), 1 + index * 2},
                                  {hero, 1}};
            team.playerInfos.push_back({index + 1, NAMES[index]});
            // With y pointing down, both barrels start 45 degrees up and toward the middle: -PI /
            // 4 points right, -PI * 3 / 4 left.
            setup.tanks[index + 1] = {parts, x, {x < MAX_WIDTH / 2.0 ? -PI / 4 : -PI * 3 / 4, 0.5}};
        }
    }
    return setup;
}

}  // namespace

ShownBattle::ShownBattle() {
    loginConfigs().game = loadGameConfig(runtime().packagePath("data"));
    assetsCore().loadNow("asset/core");
}

void ShownBattle::begin(int arena, int teamSize, const std::string& hero) {
    // The controller holds a bare pointer to the presenter, which is tied to the field, so it goes
    // before either is replaced.
    _world.reset();
    stage().disposeChildren();
    // The atlas path on the next line is put together from this name, so the name is set first.
    TerrainAssets::setBattleTerrainAssetName(TerrainAssets::getAssetName(arena));
    assetsCore().loadNow(concat(TerrainAssets::ASSET_DIRECTORY, TerrainAssets::battleTerrainAssetName(), ".atlas"));
    const auto sky = stage().addChild(make<BattleSky>(keshTexture(TerrainAssets::getBattleBackgroundName(arena))));
    _field = stage().addChild(make<BattleView>());
    sky->standBehind(*_field);
    _field->fitScreen();

    const ArenaConfig arenas(parseJson(readFile(runtime().packagePath("data/arenas.json"))));
    _presenter = std::make_unique<BattlePresenter>(*_field, arena);
    _world = std::make_unique<BattleController>(BattleEnvironment{loginConfigs().game, 1, _presenter.get()},
                                                makeSetup(arenas, arena, teamSize, hero));
    _field->listen(*_field, RIP_LAND, [this](FieldPoint position) { _world->onRipLand(position); });
    _world->setBattleTurn(TURN);
    enter(BattleState::Moving);
}

TankController& ShownBattle::tank(int playerID) {
    return *_world->units().getTankByID(playerID);
}

void ShownBattle::enter(BattleState state) {
    _world->destroyAllWeaponElements();
    _world->setBattleState(state);
}

void ShownBattle::arm(int playerID, const std::string& weaponID, int targetID) {
    constexpr double ELEVATION = PI * 0.3;
    _world->sync().forceUpdateWeapons({{playerID, {weaponID, 3}}});
    const bool aimsRight = tank(targetID).x() > tank(playerID).x();
    const double angle = aimsRight ? -ELEVATION : ELEVATION - PI;
    const FieldPoint way = tank(targetID).collider() - tank(playerID).position() - tank(playerID).cannonTip(angle);
    // After x across, a shell of speed v has fallen g * x² / (2 * v² * cos²) below the straight
    // line of the barrel. drop is that fall at the target, and the next line solves it for v. A
    // target 500 away and level with the muzzle gives 500 * tan(54°), about 688. drop has to be
    // positive for a speed to exist.
    const double drop = std::abs(way.x) * std::tan(ELEVATION) + way.y;
    const double speed = std::abs(way.x) / std::cos(ELEVATION) * std::sqrt(GRAVITY / 2 / drop);
    _world->commands().setTankAimAngle(playerID, angle);
    _world->commands().setTankAimPower(playerID, speed / tank(playerID).powerFactor());
}

void ShownBattle::fire() {
    enter(BattleState::Shooting);
    // Fixed numbers instead of drawn ones, so a shot gets the same randoms on every run.
    const auto randoms = std::make_shared<SyncedRandoms>(std::vector{0.5, 0.5, 0.45, 0.6, 0.3, 0.55, 0.7});
    _world->shooting().fireShotPlan(randoms, TURN, _world->shooting().takeDefaultPlan());
}

bool ShownBattle::isShooting() {
    return _world->shooting().isShooting();
}

void ShownBattle::play(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        _world->update();
        tick();
    }
}

}  // namespace brannoc
