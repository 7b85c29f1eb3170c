/*
 * Plays small battles through a fixture and checks how tanks, turrets and mines move, take damage,
 * blow up and follow the server's lists. A test adjusts `data` and `setup` before start(), then
 * gives orders or injects shots and lets time pass with tick() or settle(). Results are read from
 * the world's models, or from the lines that the spectator has seen where the order or number of
 * effects matters.
 */
#include "battle/BattleFixture.h"
#include "battle/controller/BotDirector.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TankCommands.h"
#include "battle/manager/Damage.h"
#include "battle/manager/MineManager.h"
#include "battle/manager/Snapshots.h"
#include "battle/manager/TankMotion.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

using testing::ElementsAre;
using testing::Key;

constexpr double DOWN = PI / 2;
// Units that the battle adds itself are numbered from these bases, so the first one in a fresh
// battle has exactly this id.
constexpr int FIRST_TURRET = TankManager::TURRET_BATTLE_ID_BASE;
constexpr int FIRST_MINE = MineManager::MINE_BATTLE_ID_BASE;

using Tanks = BattleFixture;

TEST_F(Tanks, SlopesScaleTheStepButNotTheFuel) {
    data.part("bases", "hill", R"({"moveUphillMultiplier": 0.5, "moveDownhillMultiplier": 1.5})");
    data.part("bases", "weak", R"({"moveUphillMultiplier": -1})");
    // Under the tank the ground rises to the right with a sine of 0.6 and a cosine of 0.8.
    setup.terrainData = terrainOf([](double x) { return std::clamp(400 - (x - 400) * 0.75, 100.0, 520.0); });
    // A step of 2 along the ground is 1.6 across at a cosine of 0.8. The multiplier counts in
    // proportion to the sine: 0.5 uphill gives 1 - 0.5 * 0.6 = 0.7, 1.5 downhill gives 1 + 0.5 *
    // 0.6 = 1.3, and -1 is taken as 0, which gives 0.4. The last target is nearer than a step, 0.8
    // across and so 1 along the ground, and costs just that.
    const struct {
        const char* base;
        double targetX, moved, budget;
    } cases[] = {
        {"base", 900, 1.6, 2},       {"hill", 900, 1.6 * 0.7, 2}, {"hill", 200, -1.6 * 1.3, 2},
        {"weak", 900, 1.6 * 0.4, 2}, {"base", 400.8, 0.8, 1},
    };
    for (const auto& [base, targetX, moved, budget] : cases) {
        setup.tanks[1].parts.base.id = base;
        start();
        tank(1).setTargetX(targetX);
        EXPECT_NEAR(world().motion().drive(tank(1), DEFAULT_FRAME_DT), budget, 1e-9) << base;
        EXPECT_NEAR(tank(1).x(), 400 + moved, 1e-9) << base;
        EXPECT_NEAR(tank(1).position().y, 400 - moved * 0.75, 1e-9);
        // The centre stands 20 off the ground along its normal, which leans left here by the sine:
        // 20 * 0.6 = 12.
        EXPECT_NEAR(tank(1).collider().x - tank(1).x(), -12, 1e-9);
    }
}

TEST_F(Tanks, MineDrivesForTheTimeGrantedAndOnlyWhenAllowed) {
    start();
    LocalPlayer& me = world().me();
    world().setBattleState(BattleState::Moving);
    me.moveMyTank(-1);
    world().update(1, 0.05);
    EXPECT_NEAR(me.myPosition(), 394, 1e-9);
    EXPECT_NEAR(me.myConsumedMovementBudget(), 6, 1e-9);
    tick(200);
    EXPECT_EQ(me.myPosition(), LEFT_LIMIT_X);

    world().units().setFrozenTankIDs({1});
    me.moveMyTank(1);
    EXPECT_FALSE(me.canPredictMyDriving());
    world().units().setFrozenTankIDs({});
    me.moveMyTank(1);
    EXPECT_TRUE(me.canPredictMyDriving());
    world().setBattleState(BattleState::Aiming);
    me.moveMyTank(1);
    tick();
    EXPECT_EQ(me.myPosition(), LEFT_LIMIT_X);
}

TEST_F(Tanks, TheLastBotToArriveIsReported) {
    setup.teams[1].playerInfos.push_back({-5});
    // Bot -5 starts at 1200 like tank 2 and has 5 to go: after two steps of 2 it is still on its
    // way, and the third brings it in. Bot -6 is given no tank and must not hold the report back.
    setup.tanks[-5] = setup.tanks[2];
    setup.botIDs = {-5, -6};
    start();
    world().setBattleState(BattleState::Moving);
    world().commands().setTankLocationGradually(-5, 1195);
    tick(2);
    EXPECT_TRUE(world().bots().areBotsMoving());
    tick(5);
    EXPECT_EQ(spectator.count("bots stopped"), 1);
}

TEST_F(Tanks, AHitThrowsATankWhichLandsAndStays) {
    data.weapon("dart", R"({"moveMethodsString": "l:-1", "destructionRange": 0})");
    start();
    inject("dart", {1200, 350}, DOWN, 10);
    tick();
    // A strength of 100 * 0.024 + 10 * 0.02, straight up, and 0.3 more for lift.
    EXPECT_NEAR(tank(2).model().knockback->y, -2.6 * 1.3, 1e-9);
    EXPECT_FALSE(world().units().forceSetLocation(2, 900));
    EXPECT_EQ(settle(), 84);
    EXPECT_NEAR(tank(2).x(), 1200, 1e-9);

    // This throw goes left past the edge. The tank stops at the limit and counts as arrived there,
    // so it does not drive back after landing.
    tank(1).addKnockbackImpulse({-9, -3});
    settle();
    EXPECT_EQ(tank(1).position(), (FieldPoint{LEFT_LIMIT_X, 400}));
    EXPECT_TRUE(tank(1).hasReachedTargetX());
}

TEST_F(Tanks, SinkIntoACraterOnTheNextTick) {
    start();
    inject("shell", {1230, 399}, DOWN, 2);
    tick();
    // The shell lands 30 to the side and digs 40, so the crater reaches under the tank, which
    // keeps its old height during the tick of the blast.
    EXPECT_EQ(tank(2).position().y, 400);
    tick();
    EXPECT_EQ(tank(2).position().y, groundAt(1200));
    EXPECT_GT(groundAt(1200), 400);
}

TEST_F(Tanks, ADeathShowsAfterTheBarAndBlowsUpAfterTheShake) {
    start();
    world().sync().forceUpdateHealths({{2, 0}, {1, UNSET}, {99, 5}});
    EXPECT_THAT(world().units().tanks(), ElementsAre(&tank(1)));
    tick(14);
    EXPECT_EQ(spectator.count("tank2 dead"), 0);
    tick(60);
    EXPECT_EQ(spectator.count("tank2 dead"), 1);
    EXPECT_EQ(spectator.count("blast at 1200"), 0);
    tick(100);
    EXPECT_EQ(spectator.count("blast at 1200"), 1);
}

// A battle cannot start with a tank off the field; the server's word on a unit there later places and moves nothing.
TEST_F(Tanks, UnusableStartsAreRefusedAndPositionsOffTheFieldIgnored) {
    start();
    const double x = tank(2).x();
    const FieldPoint mine = world().mines().addMine({.position = {800, 0}}).position;
    world().sync().forceUpdateLocations({{2, 5000}});
    world().sync().reconcileTurrets({{7, {"mortar"}}});
    world().sync().reconcileMines({{7, {.position = {-1e9, 0}}}, {FIRST_MINE, {.position = {-1e9, mine.y - 200}}}});
    EXPECT_EQ(tank(2).x(), x);
    EXPECT_EQ(world().units().getTurretByID(7), nullptr);
    EXPECT_THAT(world().mines().getSnapshotMines(), ElementsAre(Key(FIRST_MINE)));
    EXPECT_EQ(world().mines().getMineByID(FIRST_MINE)->position, mine);
    world().commands().setTankLocationGradually(2, UNSET);
    world().setBattleState(BattleState::Moving);
    tick();
    EXPECT_EQ(tank(2).x(), 1200);

    setup.tanks[2].x = UNSET;
    EXPECT_THAT([&] { start(); }, refusesWith("outside the battlefield"));
    // Tank 2 still has its unset x, so this also shows that a missing player is reported ahead of
    // a misplaced tank.
    setup.teams[0].playerInfos.clear();
    EXPECT_THAT([&] { start(); }, refusesWith("Didn't find my id in any team!"));
    EXPECT_EQ(spectator.numViews, 0);
}

using Turrets = BattleFixture;

TEST_F(Turrets, LobAtTheNearestEnemyAndLastThreePhases) {
    data.part("bases", "rock", R"({"knockbackMultiplier": 0})");
    setup = toySetup({{400}, {1300, 1000}});
    // Tank 3 at 1000 is nearer to the turret at 600 than tank 2 at 1300. Its base takes no
    // knockback, so it stays put and the three shots hit alike.
    setup.tanks[3].parts.base.id = "rock";
    start();
    inject("mortar_kit", {600, 399}, DOWN, 2);
    settle();
    ASSERT_THAT(getSnapshotTurrets(world().units()), ElementsAre(Key(FIRST_TURRET)));

    for (const double health : {66, 32, 0}) {
        const double before = tank(3).healthChange();
        fire({{true, FIRST_TURRET}});
        settle();
        EXPECT_EQ(tank(3).healthChange(), before - 100);
        EXPECT_EQ(getPredictedSnapshotTurretHealths(world().units()).at(FIRST_TURRET), health);
        applyTurretHealthChanges(world().units());
    }
    EXPECT_TRUE(world().units().turrets().empty());
    EXPECT_EQ(tank(2).healthChange(), 0);
}

TEST_F(Turrets, AUfoFiresAsItAppearsAndSitsTheNextTurnOut) {
    start();
    inject("ufo_kit", {1000, 399}, DOWN, 2);
    settle();
    EXPECT_EQ(tank(2).healthChange(), -30);
    // Taking the plan uses up the turret's pause: the first plan has the two tanks, the second the
    // turret as well. The calls cannot be folded into one.
    EXPECT_EQ(world().shooting().takeDefaultPlan().size(), 2u);
    EXPECT_EQ(world().shooting().takeDefaultPlan().size(), 3u);
}

TEST_F(Turrets, FollowTheServersList) {
    setup.turrets = {{FIRST_TURRET + 5, {"mortar", 1, 0, {100, 0}, 1, 40}},
                     {8, {"turretLaser3", 2, 1, {900, 0}, 1}},
                     {9, {"unheard of"}}};
    start();
    const TurretController* mortar = world().units().getTurretByID(FIRST_TURRET + 5);
    EXPECT_EQ(mortar->position(), (FieldPoint{161, 380}));
    EXPECT_EQ(mortar->health(), 40);

    // The list is taken as complete: turret 8 is not in it and is swept away, while the mortar
    // keeps its object and has its level updated.
    world().sync().reconcileTurrets({{FIRST_TURRET + 5, {"mortar", 1, 0, {500, 0}, 2}}});
    ASSERT_EQ(world().units().getTurretByID(FIRST_TURRET + 5), mortar);
    EXPECT_EQ(mortar->weapon().level, 2);
    EXPECT_EQ(spectator.count("turret sweeps away"), 1);

    world().units().getTurretByID(FIRST_TURRET + 5)->weapon().id = "mortar_strayed";
    world().sync().reconcileTurrets({{FIRST_TURRET + 5, {"mortar", 1, 0, {500, 0}, 2}}});
    EXPECT_EQ(mortar->weapon().id, mortar->scheme().weaponID);
    EXPECT_EQ(mortar->weapon().level, 2);

    // The same id under another owner is another turret, so the old one blows up instead of being
    // updated.
    world().sync().reconcileTurrets({{FIRST_TURRET + 5, {"mortar", 2, 1, {500, 0}, 2}}});
    EXPECT_EQ(spectator.count("blast at 500"), 1);
    EXPECT_EQ(world().units().addTurret({"mortar", 1, 0, {700, 0}})->battleID(), FIRST_TURRET + 6);
    world().sync().forceUpdateTurretHealths({});
    EXPECT_TRUE(world().units().turrets().empty());
}

class Mines : public BattleFixture {
protected:
    static MineModel mineAt(double x, double maxDamage = 100) {
        return {.ownerID = 1, .position = {x, 408}, .properties = Blast{maxDamage, 70, 40}};
    }

    std::vector<std::string> blasts() const {
        std::vector<std::string> lines = spectator.seen;
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("blast"); });
        return lines;
    }
};

TEST_F(Mines, AChainGoesOffBreadthFirstWithinOneTickAndCommitsTheDamage) {
    setup.tanks[2].x = 900;
    setup.mines = {{7, mineAt(790)}, {3, mineAt(816)}, {1, mineAt(848)}, {2, mineAt(1100)}};
    start();
    tank(2).addHealthChange(-500);
    // The hit sets off mines 3 and 7, in the order of their ids, and mine 3 at 816 sets off mine
    // 1, 32 away at 848. Mine 7 goes before mine 1 because the first ring is finished before the
    // next; following a blast at once would give 816, 848, 790.
    inject("shell", {800, 399}, DOWN, 1);
    tick();
    EXPECT_THAT(blasts(), ElementsAre("blast at 816", "blast at 790", "blast at 848"));
    EXPECT_THAT(world().mines().getSnapshotMines(), ElementsAre(Key(2)));
    EXPECT_EQ(tank(2).healthChange(), 0);
    // The pending -500 is committed along with the chain's damage, which is 100 less the distance
    // to the tank's centre, 28 above the mines: about 11.5 from 816 and 40.9 from 848. The mine at
    // 790 is out of reach.
    EXPECT_NEAR(tank(2).health(), 500 - (100 - std::hypot(84, 28)) - (100 - std::hypot(52, 28)), 1e-9);
}

TEST_F(Mines, ATurretKilledByTheChainOfItsOwnHitLeavesCleanly) {
    setup.turrets = {{FIRST_TURRET, {"mortar", 2, 1, {800, 0}, 1}}};
    setup.mines = {{1, mineAt(800)}};
    start();
    world().context().setDiagnosticEventListener(
        [](auto, const Value&, int) { throw std::runtime_error("a faulty recorder"); });
    inject("shell", {780, 395}, 0, 5);
    settle();
    EXPECT_TRUE(world().units().turrets().empty());
}

TEST_F(Mines, ArePlantedUnderTheSurfaceRiseWithItAndWarnOnce) {
    start();
    int warnings = 0;
    world().context().setDiagnosticEventListener(
        [&](auto type, const Value&, int) { warnings += type == "mine_trigger_predicted"; });
    inject("mine", {800, 399}, DOWN, 3);
    settle();
    const MineModel& mine = *world().mines().getMineByID(FIRST_MINE);
    EXPECT_EQ(mine.position.y, 408);
    // The wall raises the ground by 80, and the mine keeps its depth of 8. `mine` refers to the
    // live object, so its new place shows here.
    inject("wall", {800, 399}, DOWN, 1);
    settle();
    EXPECT_EQ(mine.position.y, 328);

    world().mines().addMine(mineAt(1200));
    tick(3);
    EXPECT_THAT(world().mines().getTriggeredMines(), ElementsAre(FIRST_MINE + 1));
    EXPECT_EQ(warnings, 1);
}

TEST_F(Mines, OursAreRecognisedInTheServersList) {
    start();
    world().mines().addMine(mineAt(600));
    world().mines().addMine(mineAt(700));
    // A listed mine 5 away from ours is the same mine, and one 5.1 away is not. Mine 1 quietly
    // takes over ours at 600, mine 2 is new although it is nearly as close, and ours at 700 blows
    // up for want of a match.
    world().sync().reconcileMines({{1, mineAt(605)}, {2, mineAt(606)}, {3, mineAt(705.1)}});
    EXPECT_THAT(world().mines().getSnapshotMines(), ElementsAre(Key(1), Key(2), Key(3)));
    EXPECT_THAT(blasts(), ElementsAre("blast at 700"));
}

TEST_F(Mines, OneWithoutPropertiesFailsButTheBattleGoesOn) {
    setup.mines = {{1, {.position = {800, 408}}}};
    start();
    inject("shell", {800, 399}, DOWN, 1);
    EXPECT_THAT([&] { tick(); }, refusesWith("Missing effective mine properties"));
    settle();
    world().sync().reconcileMines({{1, mineAt(800)}});
    // This shell lands 200 from the mine, well beyond its reach of 75, and the mine still has to
    // be gone: the earlier hit counts although it failed for want of properties.
    inject("shell", {600, 399}, DOWN, 1);
    settle();
    EXPECT_TRUE(world().mines().getSnapshotMines().empty());
}

}  // namespace
}  // namespace brannoc::battle
