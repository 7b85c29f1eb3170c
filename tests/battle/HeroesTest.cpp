/*
 * Plays the heroes' actions through the phases of a turn and compares the tanks, the impacts and
 * the spectator's record with fixed expectations. startWith() puts the heroes into the setup and
 * then starts the battle, after which the tests drive HeroDirector directly or by way of fire().
 * The random numbers handed to fire() are used up in a fixed order, so a number's place in the
 * list decides which choice it makes.
 */
#include "battle/BattleFixture.h"
#include "battle/controller/HeadlessBattle.h"
#include "battle/controller/HeroDirector.h"
#include "battle/controller/LocalPlayer.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/manager/Damage.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

using testing::ElementsAre;

/// Players 1 and 2 against 3 and 4. Timed heroes act in turn 2, and not in turn 1.
class Heroes : public BattleFixture {
protected:
    Heroes() { setup = toySetup({{400, 250}, {1000, 1200}}); }

    void startWith(const ByID<std::string>& heroIDs) {
        for (const auto& [playerID, heroID] : heroIDs)
            setup.tanks[playerID].parts.hero.id = heroID;
        start();
    }

    HeroDirector& heroes() { return world().heroes(); }
};

TEST_F(Heroes, SpeedTheirTanksUpInTheirTurns) {
    startWith({{1, "hero_driver"}, {2, "hero_racer"}, {3, "hero_ghost"}});
    const auto speeds = [&] {
        return std::vector{tank(1).moveSpeed(), tank(2).moveSpeed(), tank(3).moveSpeed(),
                           world().me().myAimingMoveAmount()};
    };
    heroes().proceedHeroesMoveAction(1);
    EXPECT_THAT(speeds(), ElementsAre(2, 2.5, 2, 0));
    world().setBattleTurn(2);
    heroes().proceedHeroesMoveAction(2);
    EXPECT_THAT(speeds(), ElementsAre(4, 2.5, 3, 40));

    world().setBattleState(BattleState::Aiming);
    heroes().proceedHeroesAimAction();
    EXPECT_THAT(speeds(), ElementsAre(2, 2.5, 3, 40));
    world().me().moveMyTank(1);
    EXPECT_TRUE(world().me().canPredictMyDriving());
    fire({});
    EXPECT_THAT(speeds(), ElementsAre(2, 2, 2, 40));
}

TEST_F(Heroes, ABombFallsWhereAVanishedTankWasLastSeen) {
    startWith({{1, "hero_bomber"}, {2, "hero_ghost"}, {4, "hero_ghost"}});
    heroes().proceedHeroesMoveAction(2);
    // Tank 2 is on player 1's team and stays half visible; tank 4 is an enemy, so it disappears
    // and leaves a cue.
    heroes().applyVanishedTankIds({2, 4});
    heroes().previewHeroActions(BattleState::Moving, 2);
    EXPECT_THAT(spectator.seen, ElementsAre("tank2 alpha 0.5", "tank4 alpha 0 with cue", "tank2 hero after 0.5"));

    world().sync().forceUpdateLocations({{4, 1400}});
    heroes().applyVanishedTankIds({}, true, true);
    // 0.75 picks the second of the two enemies, tank 4. It stands at 1400 by now and is visible
    // again, yet the bomb goes to 1200, where it was when it vanished.
    fire({}, {0.75}, 2);
    EXPECT_EQ(tank(4).home().x, 1400);
    EXPECT_EQ(spectator.count("tank4 alpha 1"), 1);
    settle();
    EXPECT_NEAR(spectator.impacts.at(0).x, 1200, 1e-9);
}

TEST_F(Heroes, ABombPrefersTurrets) {
    setup.turrets = {{7, {"mortar", 3, 1, {700, 0}, 1}}};
    startWith({{1, "hero_bomber"}});
    // The bomber is idle in turn 1, so both turns together leave a single impact. It is at the
    // turret's 700, not at the enemy tanks' 1000 or 1200.
    for (const int turn : {1, 2}) {
        fire({}, {0.99}, turn);
        settle();
    }
    ASSERT_EQ(spectator.impacts.size(), 1u);
    EXPECT_NEAR(spectator.impacts[0].x, 700, 1e-9);
}

TEST_F(Heroes, TheGunnerHitsHarderAndTheOwlDeeper) {
    data.weapon("dart", R"({"moveMethodsString": "l:-1"})");
    for (const int turn : {1, 2}) {
        startWith({{1, "hero_gunner"}, {4, "hero_owl"}});
        arm(1, "dart", {0, 1});
        // With a power factor of 10 this is a speed of 2 * sqrt(2) at 45 degrees downwards, hence
        // 2 down per tick. Tank 1's dart needs dozens of ticks to reach tank 3, so the first
        // impact is tank 4's.
        arm(4, "dart", {PI / 4, 0.2 * std::sqrt(2)});
        fire({{false, 1}, {false, 4}}, {0.5}, turn);
        settle();
        EXPECT_EQ(tank(3).healthChange(), turn == 2 ? -150 : -100);
        // The dart starts 2.32 above the ground and sinks by 2 a tick; the owl's goes off on its tenth tick inside.
        EXPECT_NEAR(spectator.impacts.at(0).y, turn == 2 ? 419.68 : 401.68, 0.01);
    }
}

TEST_F(Heroes, FreezeEnemiesThatWillSurviveWithTheNextNumbers) {
    startWith({{1, "hero_yeti"}, {3, "hero_yeti"}, {4, "hero_yeti"}});
    // The shot uses up 0.9 twice, for angle and speed. Yeti 1 then draws 0.1 with tank 4 as its
    // one surviving enemy, and yeti 4 draws 0.6, which picks the second of tanks 1 and 2. Tank 3
    // is about to die, so it neither freezes nor gets frozen, and 0.3 is left over.
    fire({{false, 2}}, {0.9, 0.9, 0.1, 0.6, 0.3}, 2);
    settle();
    tank(3).addHealthChange(-1000);
    heroes().proceedHeroesScoreAction(2);
    EXPECT_THAT(world().units().getFrozenTankIDs(), ElementsAre(2, 4));
    EXPECT_EQ(world().shooting().consumeRandomNumber(), 0.3);
    heroes().proceedHeroesScoreAction(3);
    EXPECT_THAT(world().units().getFrozenTankIDs(), ElementsAre());

    spectator.seen.clear();
    // The repeat shows that previewing the same hits again adds nothing. The two hits on tank 4
    // merge into 10 + 15 = 25 out of 80, and the entry without damage is dropped.
    for (int repeat = 0; repeat < 2; ++repeat)
        heroes().previewHeroIceDamage({{1, 4, 10, 80}, {1, 4, 15, 70}, {3, 2, 0, 80}}, 3);
    EXPECT_THAT(spectator.seen, ElementsAre("tank1 hero after 0", "tank4 iced 25 of 80"));
}

TEST_F(Heroes, ThePhoenixHoldsOneDeathBackForTheServer) {
    startWith({{3, "hero_phoenix"}});
    const auto killByMine = [&] {
        tank(3).addHealthChange(-5000);
        applyMineHealthChanges(world().units());
        tick(100);
    };
    // This death is held back, and tank 3 stays among the tanks until the server's health of 90
    // arrives. The second death is shown without waiting, and the revival after it puts the tank
    // at the end of tanks().
    killByMine();
    EXPECT_EQ(world().units().tanks().size(), 4u);
    world().sync().forceUpdateHealths({{3, 90}});
    heroes().showHeroesScoreAction({{3, true}});
    EXPECT_EQ(spectator.count("tank3 dead"), 0);

    killByMine();
    EXPECT_EQ(spectator.count("tank3 dead"), 1);
    heroes().showHeroesScoreAction({{3, true}});
    EXPECT_EQ(world().units().tanks().back(), &tank(3));
    EXPECT_EQ(spectator.count("tank3 revived"), 1);
}

TEST_F(Heroes, TheServersPhoenixRisesOnce) {
    setup.tanks[3].parts.hero.id = "hero_phoenix";
    HeadlessBattle battle(data.build(), setup);
    // Both turns run in one battle because the revival is used up in turn 1; a battle per turn
    // would start with it unused.
    for (const int turn : {1, 2}) {
        battle.beginMoving(turn);
        battle.tank(3).addHealthChange(-5000);
        const ScoringOutcome outcome = battle.beginScoring();
        EXPECT_THAT(turn == 1 ? outcome.revivedIds : outcome.killedIds, ElementsAre(3));
        EXPECT_EQ(battle.tank(3).health(), turn == 1 ? 90 : 0);
    }
}

TEST_F(Heroes, AnEnergyGainIsShownOnceInItsStateUnlessItIsStale) {
    startWith({{1, "hero_spark"}});
    const auto gain = [&](double delta, double turn) {
        heroes().showHeroesScoreAction({{1, false, delta, turn, BattleState::Scoring}});
    };
    heroes().previewHeroActions(BattleState::Shooting, 2);
    // These arrive before scoring and wait for it. Of the three, 2 is what appears: 1.5 is passed
    // over, and 3 does not replace it.
    gain(1.5, 2);
    gain(2, 2);
    gain(3, 2);
    EXPECT_THAT(spectator.seen, ElementsAre());
    heroes().previewHeroActions(BattleState::Scoring, 2);
    // This gain waits for turn 3 and is stale by the scoring of turn 5, so it is dropped. The next
    // one matches the running turn and state and shows at once.
    gain(4, 3);
    heroes().previewHeroActions(BattleState::Scoring, 5);
    gain(5, 5);
    EXPECT_THAT(spectator.seen, ElementsAre("tank1 gains 2", "tank1 gains 5"));
}

}  // namespace
}  // namespace brannoc::battle
