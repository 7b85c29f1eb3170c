/*
 * Checks a shooting phase from the plan to the report of its end: the order of firing, the use of
 * random numbers, the rhythm of volleys, the tracer, the room log and the checkpoints. A test
 * usually arms tanks, hands fire() a plan of shooters and random numbers, and then advances the
 * world with tick() or settle(). An entry of the plan holds a flag, true for a turret and false
 * for a tank, and an ID.
 */
#include "battle/BattleFixture.h"
#include "battle/controller/BattleCheckpoint.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TankCommands.h"
#include "battle/controller/TerrainController.h"
#include "battle/controller/TracerControl.h"
#include "battle/manager/BulletManager.h"
#include "battle/manager/Snapshots.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

using testing::Contains;
using testing::ElementsAre;

// With y pointing down, -PI / 2 is straight up. The speed of 0.3 * 10 = 3 keeps bullets in the air
// for the few ticks that the tests play.
constexpr Aim UPWARD{-PI / 2, 0.3};

class Shooting : public BattleFixture {
protected:
    const BulletController& bullet(int index) { return *world().bullets().bullets().at(index); }
};

TEST_F(Shooting, TheLastOfThePlanFiresFirstAndDrawsAngleThenSpeed) {
    data.weapon("wild", R"({"moveMethodsString": "l:-1"})", R"({"randomEffect": 0.1})");
    start();
    arm(1, "wild", {-1, 0.5});
    arm(2, "wild", {-2, 0.5});
    // The plan runs from its end, and 99, which is no tank, draws nothing. Tank 2 gets 0.99996,
    // counted as 1, for its angle and 0 for its speed, so 5 becomes 4. Tank 1 gets 0.75 for its
    // angle, half of the largest deviation, and the fourth draw, beyond the three numbers given,
    // counts as 1 again and makes the speed 6.
    fire({{false, 1}, {false, 99}, {false, 2}}, {0.99996, 0, 0.75});
    // Comes after the plan was fired and must not reach the bullet, which still leaves at about
    // -2.
    world().commands().setTankAimAngle(2, 0);
    tick();
    EXPECT_EQ(bullet(0).ownerID(), 2);
    EXPECT_NEAR(bullet(0).model().angle(), -2 + PI * 0.05, 1e-9);
    EXPECT_NEAR(bullet(0).model().speed(), 4, 1e-9);
    EXPECT_NEAR(bullet(1).model().angle(), -1 + PI * 0.025, 1e-9);
    EXPECT_NEAR(bullet(1).model().speed(), 6, 1e-9);
}

TEST_F(Shooting, VolleysKeepTheirRhythmAndTheEndIsReportedOnce) {
    start();
    arm(1, "volley", {-1, 0.4});
    fire({{false, 1}, {false, 2}});
    std::vector<int> firedAt;
    for (int ticks = 1; ticks <= 40; ++ticks) {
        tick();
        // Comparing the counts works because no bullet of the volley lands before the third is
        // out. Tank 2 was never armed and adds none.
        if (world().bullets().bulletCount() > firedAt.size())
            firedAt.push_back(ticks);
    }
    EXPECT_THAT(firedAt, ElementsAre(1, 11, 21));
    tick(1000);
    EXPECT_EQ(spectator.count("all exploded"), 1);

    fire({{false, 1}});
    tick();
    // Clearing the weapons cancels the phase, so its end is not reported even after 1000 ticks. An
    // empty plan, in contrast, ends within one tick and is reported.
    world().destroyAllWeaponElements();
    tick(1000);
    EXPECT_EQ(spectator.count("all exploded"), 1);
    fire({});
    tick();
    EXPECT_EQ(spectator.count("all exploded"), 2);
}

TEST_F(Shooting, WithoutAPlanEverybodyFiresLaterSortedByWeaponAndOwner) {
    setup = toySetup({{400, 500}, {1200}});
    setup.tanks[1].parts.hero.id = "hero_bomber";
    start();
    arm(1, "bouncer", UPWARD);
    arm(2, "shell", UPWARD);
    arm(3, "bouncer", UPWARD);
    // Without a plan the shots wait until tick 30. They are sorted as bouncer1, bouncer3, shell2
    // and fired from the end. The bomb is added after them and therefore comes first.
    world().shooting().fireAll(nullptr, 2);
    world().heroes().proceedHeroesShootAction(2);
    tick(29);
    EXPECT_EQ(world().bullets().bulletCount(), 0u);
    tick();
    std::vector<std::string> fired;
    for (const auto& each : world().bullets().bullets())
        fired.push_back(concat(each->weaponID(), each->ownerID()));
    EXPECT_THAT(fired, ElementsAre("bomb1", "shell2", "bouncer3", "bouncer1"));
}

TEST_F(Shooting, ATankThatStoppedPastAVertexFiresLikeTheServers) {
    // The ground changes height between the vertices at 400 and 416. One tick at speed 2 takes the
    // tank from 399 to 401, just onto the slope, where its height must be that of the ground below
    // it.
    setup.terrainData = terrainOf([](double x) { return x <= 400 ? 400.0 : 300.0; });
    setup.tanks[1].x = 399;
    start();
    world().setBattleState(BattleState::Moving);
    world().me().moveMyTank(1);
    tick();
    fire({});
    EXPECT_NEAR(tank(1).position().y, groundAt(401), 1e-9);
}

TEST_F(Shooting, TheTracerIsRedrawnOnceForAnyNumberOfChanges) {
    start();
    world().setBattleState(BattleState::Moving);
    world().tracer().setBulletTracerVisible(true);
    tick(3);
    // Two changes before the next tick cost one redraw, which together with the first drawing
    // makes two.
    world().commands().setTankAimAngle(1, -1);
    world().me().changeMyWeapon("shell");
    tick(3);
    EXPECT_EQ(spectator.count("tracer drawn"), 2);
    world().sync().forceUpdateHealths({{2, 0}});
    tick();
    EXPECT_EQ(spectator.count("tracer hidden"), 1);
}

TEST_F(Shooting, TheRoomLogNumbersItsTrace) {
    spectator.keepsRoomLog = true;
    start();
    arm(1, "shell", {0, 0.5});
    fire({{false, 1}}, {0.5}, 3);
    const int ticks = settle();
    EXPECT_THAT(spectator.roomLog, Contains("shootFlow seq 1 phaseStart turn 3 gravity 0.040000000 randoms [0.5000]"));
    EXPECT_THAT(
        spectator.roomLog,
        Contains("addBullet weapon shell x 425.000000 y 380.000000 angle 0.000000 speed 5.000000 tankID 1 teamID 0"));
    EXPECT_THAT(spectator.roomLog,
                Contains(testing::StartsWith("shootFlow seq 7 bulletStep turn 3 tick 1 bulletID 1 weapon shell ownerID "
                                             "1 teamID 0 bulletFrame 1 prevX 425.000000000")));
    EXPECT_THAT(spectator.roomLog.back(),
                testing::EndsWith(concat("phaseComplete turn 3 tick ", ticks, " queuedWeapons 0 liveBullets 0")));
    // 2.0625 is exact in binary, so it is a true tie. Ties go up, towards positive infinity, hence
    // 2.063 but -2.062. A small negative number loses its sign, and an unset one prints as zero.
    for (const auto& [value, text] :
         {std::pair{2.0625, "2.063"}, {-2.0625, "-2.062"}, {-0.0004, "0.000"}, {UNSET, "0.000"}}) {
        EXPECT_EQ(formatLogNumber(value, F3), text);
    }
}

TEST_F(Shooting, ACheckpointIsTakenBetweenPhasesAndRestoredAtAnyTime) {
    setup.turrets = {{7, {"mortar", 1, 0, {600, 0}, 1}}};
    setup.mines = {{5, {.position = {1190, 399}, .properties = Blast{5000, 70, 40}}}};
    start();
    arm(1, "volley", {-0.8, 0.55});
    const BattleCheckpoint checkpoint = world().captureReplayState();
    // Both runs get the same plan and numbers, so the joined text of ground, health and tank count
    // can differ only if restoring missed something.
    const auto play = [&] {
        fire({{true, 7}, {false, 1}}, {0.2, 0.9, 0.4});
        settle();
        return concat(world().terrain().getDataString(), tank(2).health(), world().units().tanks().size());
    };
    const std::string outcome = play();
    ASSERT_TRUE(tank(2).isDestroyed());

    fire({{false, 1}});
    tick();
    // A bullet is in flight here, so taking a checkpoint is refused, whereas restoring one below
    // is allowed and removes the bullet.
    EXPECT_THAT([&] { world().captureReplayState(); }, refusesWith("Replay checkpoint outside phase barrier"));
    BattleCheckpoint foreign = checkpoint;
    foreign.shieldCollisionVersion = ShieldCollisionRules::Legacy;
    EXPECT_THAT([&] { world().restoreReplayState(foreign); }, refusesWith("Replay shield collision version mismatch"));

    world().restoreReplayState(checkpoint);
    EXPECT_EQ(world().bullets().bulletCount(), 0u);
    EXPECT_EQ(world().terrain().getDataString(), flatTerrain());
    EXPECT_EQ(getSnapshotTurretHealths(world().units()).at(7), 100);
    EXPECT_EQ(play(), outcome);
}

TEST_F(Shooting, LeavingInMidFlightReleasesEveryViewInSilence) {
    setup.turrets = {{7, {"mortar", 1, 0, {600, 0}, 1}}};
    setup.mines = {{5, {.position = {800, 408}}}};
    start();
    arm(1, "volley", UPWARD);
    fire({{true, 7}, {false, 1}});
    tick(5);
    // Forgets what was seen during the five ticks, so that the last expectation covers just what
    // leaving causes.
    spectator.seen.clear();
    leave();
    EXPECT_EQ(spectator.numViews, 0);
    EXPECT_THAT(spectator.seen, ElementsAre());
}

}  // namespace
}  // namespace brannoc::battle
