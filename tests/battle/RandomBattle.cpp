/*
 * Supplies random but repeatable orders and numbers for battles, and a text form in which two
 * states of a world can be compared. The randomness comes from the Random passed in, so the same
 * seed and the same order of calls give the same battle.
 */
#include "battle/RandomBattle.h"

#include "battle/config/GameConfig.h"
#include "battle/controller/BattleContext.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/TankManager.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {

std::string describeWorld(BattleController& world) {
    std::string text = world.terrain().getDataString();
    const auto add = [&](std::string_view kind, int id, FieldPoint position, double health) {
        text += concat("\n", kind, id, " ", asOnWire(position.x), " ", asOnWire(position.y), " ", asOnWire(health));
    };
    for (const TankController* tank : world.units().allTanks())
        add("tank", tank->battleID(), tank->position(), tank->predictedHealth());
    for (const auto& turret : world.units().turrets())
        add("turret", turret->battleID(), turret->position(), turret->predictedHealth());
    // Mines are written with a health of 0 to keep one line format for the three kinds.
    for (const auto& [id, mine] : world.mines().getSnapshotMines())
        add("mine", id, mine.position, 0);
    return text;
}

void giveRandomOrders(HeadlessBattle& battle, Random& random) {
    const GameConfig& config = battle.world().context().config();
    for (const TankController* tank : battle.world().units().tanks()) {
        battle.drive(tank->battleID(), tank->x() + random.between(-80, 80), 0.5);
        const double elevation = random.between(0.1, 1.3);
        const double speed = random.between(4, 6.5);
        // With y pointing down, negative angles aim upwards. An elevation of 0.5 becomes -0.5 on
        // the left half and about -2.64 on the right, so both sides fire towards the middle.
        // Dividing by the power factor turns a speed into a power, such as 5 / 10 = 0.5.
        battle.setShot(tank->battleID(),
                       {{random.pick(config.weapons().list(WeaponList::Weapons)).id,
                         random.integer(1, config.upgrades().maxCartridgeLevel())},
                        {tank->x() < MAX_WIDTH / 2.0 ? -elevation : elevation - PI, speed / tank->powerFactor()}});
    }
}

std::vector<double> drawRandoms(Random& random) {
    // Drawn in advance so that one list can feed a server and a client alike.
    std::vector<double> randoms(64);
    for (double& number : randoms)
        number = random.unit();
    return randoms;
}

}  // namespace brannoc::battle
