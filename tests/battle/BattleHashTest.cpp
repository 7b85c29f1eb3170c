/*
 * Plays battles from fixed starts, writes down what happens as text and compares the MD5 of that
 * text with a recorded digest. One test drives whole turns through HeadlessBattle in the order of
 * its phases, from moving through aiming, shooting and mines to scoring; the other leaves the
 * turns out and keeps the bullets flying. The digest covers the whole text, so one more random
 * draw or another order of calls can change it.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "battle/RandomBattle.h"
#include "battle/ToyData.h"
#include "battle/controller/HeadlessBattle.h"
#include "battle/controller/TankController.h"
#include "battle/manager/BulletManager.h"
#include "battle/manager/TankManager.h"
#include "platform/core/Digest.h"

namespace brannoc::battle {
namespace {

// A new hash means that the rules have changed, and that recorded battles no longer play as they were fought.
TEST(BattleHash, ASeededBattleAlwaysGoesTheSameWay) {
    BattleSetup setup = toyThreeOnThree();
    const char* heroes[] = {"hero_ghost", "hero_gunner", "hero_yeti", "hero_owl", "hero_bomber", "hero_phoenix"};
    // The tank ids have to run from 1 to 6, since id - 1 is the index into the six heroes.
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

// %a writes the double in hexadecimal without rounding, so values that differ in the last bit give
// different text.
std::string exact(double value) {
    char text[40];
    std::snprintf(text, sizeof text, " %a", value);
    return text;
}

// Every bullet's flight to the last bit, tick by tick, past two shields; the test above sees only what the wire
// carries.
TEST(BattleHash, BulletsOfEveryKindFlyTheSameToTheLastBit) {
    const auto config = ToyData().build();
    HeadlessBattle battle(config, toyThreeOnThree());
    BattleController& world = battle.world();
    shootBehindTwoShields(battle);
    const char* kinds[] = {"shell", "bouncer", "hopper", "drill", "missile", "beam", "cluster", "wall"};
    std::vector<Weapon> weapons(std::size(kinds));
    for (std::size_t i = 0; i < weapons.size(); ++i)
        config->setWeaponProp(weapons[i], {kinds[i]}, WeaponList::Weapons);

    std::string history;
    int fired = 0;
    for (int tick = 0; tick < 6000; ++tick) {
        while (world.bullets().bulletCount() < 20) {
            // Odd shots come from team 1 on the right, even ones from team 0 on the left. Shot 1
            // gets elevation 0.35, so angle 0.35 - 3.14 = -2.79, speed 2 + 1 = 3 and the bouncer.
            // With eight kinds, an even number, a team fires only every other one: the shell is
            // never team 1's.
            const int team = ++fired % 2;
            const double elevation = 0.3 + fired % 23 * 0.05;
            const Launch launch{{team ? 1130.0 : 470.0, 300},
                                team ? elevation - 3.14 : -elevation,
                                2.0 + fired % 5,
                                team ? 6 : 3,
                                team};
            world.bullets().onFireBullet(
                std::make_shared<BulletController>(launch, weapons[fired % weapons.size()].bullet, nullptr));
        }
        world.update();
        for (const auto& bullet : world.bullets().bullets()) {
            const BulletModel& flight = bullet->model();
            history += exact(flight.position().x) + exact(flight.position().y) + exact(flight.velocity().x) +
                       exact(flight.velocity().y) + exact(flight.angle());
        }
        history += '\n';
    }
    history += describeWorld(world);
    for (const TankController* tank : world.units().allTanks())
        history += exact(tank->predictedHealth()) + exact(tank->position().x) + exact(tank->position().y);
    EXPECT_EQ(md5Hex(history), "e09d3442a3a2ae97857d213f30378946") << fired;
}

}  // namespace
}  // namespace brannoc::battle
