/*
 * Measures two costs of the simulation with Google Benchmark: a tick of a crowded shooting phase
 * and a single trial shot. Configuration and battle are built before the timed loops, but
 * refilling the bullets counts towards the first result.
 */
#include <benchmark/benchmark.h>

#include "battle/ToyData.h"
#include "battle/controller/HeadlessBattle.h"
#include "battle/manager/BulletManager.h"

namespace brannoc::battle {
namespace {

constexpr std::size_t BULLETS_IN_FLIGHT = 20;

/// Six tanks, two shields and twenty bullets of both teams, each replaced as it explodes. An item is a tick.
void shootingTicks(benchmark::State& state) {
    const auto config = ToyData().build();
    HeadlessBattle battle(config, toyThreeOnThree());
    BattleController& world = battle.world();
    shootBehindTwoShields(battle);
    Weapon shell;
    config->setWeaponProp(shell, {"shell"}, WeaponList::Weapons);

    int fired = 0;
    for (auto _ : state) {
        while (world.bullets().bulletCount() < BULLETS_IN_FLIGHT) {
            const int team = ++fired % 2;
            // The 2 teams, 17 elevations and 3 speeds repeat after 102 bullets, which varies the
            // flights but keeps them the same in each run. The first bullet belongs to team 1 and
            // has the angle 0.64 - 3.14 = -2.5 and the speed 4.
            const double elevation = 0.6 + fired % 17 * 0.04;
            const Launch launch{{team ? 1130.0 : 470.0, 300},
                                team ? elevation - 3.14 : -elevation,
                                3.0 + fired % 3,
                                team ? 6 : 3,
                                team};
            world.bullets().onFireBullet(std::make_shared<BulletController>(launch, shell.bullet, nullptr));
        }
        world.update();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(shootingTicks);

/// What one guess costs a bot.
void trialShot(benchmark::State& state) {
    // One battle serves the whole loop because a trial shot leaves the world as it was.
    HeadlessBattle battle(ToyData().build(), toyThreeOnThree());
    battle.beginMoving(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(battle.tryShot(1, {{"shell"}, {-0.8, 0.6}}));
}
BENCHMARK(trialShot);

}  // namespace
}  // namespace brannoc::battle
