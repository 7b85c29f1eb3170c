/*
 * Puts single bullets into a toy battle and checks where they go, what they hit and what they
 * leave behind. A test first changes the weapon records and the setup, then calls start(), which
 * begins a fresh battle, injects bullets by position, angle and speed, and moves time on with
 * tick() or settle(). The results are read from the tanks' health changes and from the impacts and
 * events that the spectator has noted. The last tests do the same with a tank that holds a shield.
 */
#include "battle/BattleFixture.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/BulletManager.h"
#include "battle/manager/ShrapnelPool.h"
#include "platform/core/Numbers.h"

namespace brannoc::battle {
namespace {

// The y axis points down, so a positive angle leads towards the ground and -DOWN leads up.
constexpr double DOWN = PI / 2;
// The -1 gives the straight section no end, so such a bullet flies on until something stops it.
constexpr char STRAIGHT[] = R"({"moveMethodsString": "l:-1"})";

using Bullets = BattleFixture;

// Nine straight ticks of 5 lead from 600 to 645. The tenth already falls by 0.04, the gravity of
// one tick, and ten more end the programme after 20 ticks, at 600 + 20 * 5 = 700.
TEST_F(Bullets, FollowTheirProgrammeAndBurstAtItsEnd) {
    data.weapon("timed", R"({"moveMethodsString": "l:10,p:10"})");
    start();
    const auto bullet = inject("timed", {600, 100}, 0, 5);
    tick(9);
    EXPECT_EQ(bullet->position(), (FieldPoint{645, 100}));
    tick();
    EXPECT_EQ(bullet->position(), (FieldPoint{650, 100.04}));
    EXPECT_EQ(settle(), 10);
    ASSERT_EQ(spectator.impacts.size(), 1u);
    EXPECT_EQ(spectator.impacts[0].x, 700);
}

TEST_F(Bullets, DamageFallsOffWithDistanceAndADirectHitCountsOnce) {
    data.weapon("dart", STRAIGHT).part("cannons", "careful", R"({"selfDamageMultiplier": 0.5})");
    setup = toySetup({{700, 900}, {800}});
    setup.tanks[1].parts.cannon.id = "careful";
    // The tank that fired takes the same damage in both rounds, because the switch for friendly
    // fire covers team mates only. At a distance of 90 it is 100 * (1 - 90 / 100) = 10, halved to
    // 5 by the cannon's multiplier.
    for (const bool friendlyFire : {true, false}) {
        setup.rules.hasFriendlyFire = friendlyFire;
        start();
        // It stops 10 short of the enemy's centre: 90 from its own tank, 110 from its friend, with a reach of 100.
        inject("dart", {770, 380}, 0, 20);
        tick();
        EXPECT_NEAR(tank(1).healthChange(), -5, 1e-9);
        EXPECT_EQ(tank(2).healthChange(), 0);
        EXPECT_EQ(tank(3).healthChange(), -100);
        // The damage is only noted in healthChange() at this point; health() still shows the full
        // value.
        EXPECT_EQ(tank(3).health(), 1000);

        start();
        // This dart stops at 820, which is 80 from the friend at 900, so a fifth of the 100 damage
        // reaches it.
        inject("dart", {840, 380}, PI, 20);
        tick();
        EXPECT_NEAR(tank(2).healthChange(), friendlyFire ? -20 : 0, 1e-9);
    }
}

TEST_F(Bullets, BounceOffTheGroundUntilTheirBouncesAreSpent) {
    start();
    // Gravity is added before the bounce: 3.96 + 0.04 = 4, which half the speed turns into -2. The
    // bullet is set just above the ground, at 399.999 rather than 400.
    const auto bullet = inject("bouncer", {800, 398}, DOWN, 3.96);
    tick();
    EXPECT_NEAR(bullet->position().y, 399.999, 1e-9);
    EXPECT_NEAR(bullet->model().velocity().y, -2, 1e-9);
    settle();
    EXPECT_EQ(bullet->numBounce(), 2);
    EXPECT_EQ(spectator.impacts.size(), 1u);

    start();
    inject("hopper", {600, 390}, 1, 3);
    settle();
    // Three impacts from one bullet: unlike the bouncer, the hopper also bursts on its way.
    EXPECT_EQ(spectator.impacts.size(), 3u);
}

TEST_F(Bullets, ASlowBouncerLiesStillUntilItsFuseEnds) {
    data.weapon("grenade",
                R"({"onHitTerrain": "b", "maxBounce": 9, "stopBounceSpeed": 2, "moveMethodsString": "p:50"})");
    start();
    // A speed of 1 is below stopBounceSpeed, so the grenade comes to rest without using up its
    // nine bounces, and the 50 ticks of its programme decide when it bursts.
    inject("grenade", {800, 399.5}, DOWN, 1);
    EXPECT_EQ(settle(), 50);
    EXPECT_NEAR(spectator.impacts.at(0).y, 399.999, 1e-9);
}

TEST_F(Bullets, TheSidesTurnThemBackWhileTheyHaveBounces) {
    start();
    // Each bullet starts just inside a limit and crosses it in one tick. The bouncer is not put
    // back on the line: it stands at 157, beyond 160, with its velocity turned round. The other
    // two vanish without an explosion.
    const auto bouncer = inject("bouncer", {162, 100}, PI, 5);
    const auto shell = inject("shell", {1438, 100}, 0, 5);
    const auto rocket = inject("shell", {800, -718}, -DOWN, 5);
    tick();
    EXPECT_EQ(bouncer->position().x, 157);
    EXPECT_EQ(bouncer->model().velocity().x, 5);
    EXPECT_TRUE(shell->isDestroyed() && rocket->isDestroyed());
    EXPECT_TRUE(spectator.impacts.empty());
    EXPECT_EQ(spectator.count("side -1") + spectator.count("side 1"), 2);
    // Only the shell is gone: the bouncer came back.
    EXPECT_EQ(spectator.count("gone at 1440"), 1);
    EXPECT_EQ(spectator.count("gone at 160"), 0);
}

TEST_F(Bullets, ADrillSurfacesAgainAndExplodesWhenItsDivesAreSpent) {
    start();
    const auto drill = inject("drill", {500, 399}, 0.7, 1.5);
    settle();
    EXPECT_EQ(drill->numTerrainDive(), 2);
    EXPECT_GT(spectator.impacts.at(0).x, 700);
    EXPECT_NEAR(spectator.impacts.at(0).y, 400, 2);
}

TEST_F(Bullets, OnlyABeamHurtsAUnitOnceAsItPasses) {
    data.weapon("saw", R"({"moveMethodsString": "l:-1", "onHitTank": "p", "maxDamage": 1})")
        .part("bases", "rock", R"({"knockbackMultiplier": 0})");
    // Without knockback the tank stays in its place, so the number of ticks that the saw spends in
    // contact with it does not depend on pushes.
    setup.tanks[2].parts.base.id = "rock";
    start();
    inject("beam", {1100, 380}, 0, 0);
    settle();
    EXPECT_EQ(tank(2).healthChange(), -100);
    inject("saw", {1100, 380}, 0, 10);
    settle();
    // There is no new start(), so this adds up: 100 from the beam and 1 for each of the five ticks
    // that the saw was in contact.
    EXPECT_EQ(tank(2).healthChange(), -105);
}

// Older and newer name the order of injection, which decides the outcome. If the older bullet dies
// and the newer one lives, the newer one moves twice in that tick, from 790 to 800 instead of 795.
// The bystander, injected before both, shows that other bullets still move once.
TEST_F(Bullets, EnemyBulletsMeetAndTheSurvivorMovesTwice) {
    data.weapon("frail", STRAIGHT).weapon("tough", R"({"moveMethodsString": "l:-1", "onHitBullet": "i"})");
    const struct {
        const char* older;
        const char* newer;
        int olderOwner;
        bool olderSurvives, newerSurvives;
        double newerX;
    } cases[] = {
        {"frail", "frail", 2, false, false, 795}, {"tough", "tough", 2, false, false, 795},
        {"tough", "frail", 2, true, false, 795},  {"frail", "tough", 2, false, true, 800},
        {"frail", "frail", 1, true, true, 795},
    };
    for (const auto& each : cases) {
        start();
        const auto bystander = inject("frail", {600, 0}, 0, 5);
        const auto older = inject(each.older, {800, 100}, PI, 5, each.olderOwner);
        const auto newer = inject(each.newer, {790, 100}, 0, 5);
        tick();
        EXPECT_EQ(!older->isDestroyed(), each.olderSurvives);
        EXPECT_EQ(!newer->isDestroyed(), each.newerSurvives);
        EXPECT_EQ(newer->position().x, each.newerX);
        EXPECT_EQ(bystander->position().x, 605);
        // Each of two enemies tells of their meeting, however it ends; allies pass each other.
        EXPECT_EQ(spectator.count("collision"), each.olderOwner == 2 ? 2 : 0);
    }
}

TEST_F(Bullets, AMissileRampsIntoItsTurnByTheShortWay) {
    data.weapon("seeker", R"({"moveMethodsString": "h:400", "homingFixedSpeed": 5})");
    start();
    BulletModel flight;
    const auto properties = inject("seeker", {}, 0, 0)->properties();
    // The start lies one step of 5 back, so the update brings the missile to (500, 480). From
    // there the tank is up and to the left, at 1.25 * PI = 3.927. The short way is 0.827, of which
    // the first tick turns 0.043; the angle -0.75 * PI, which means the same direction, would give
    // a turn of -5.456.
    flight.init({500 - 5 * std::cos(3.1), 480 - 5 * std::sin(3.1)}, 3.1, 0, properties);
    flight.setHomingTarget(tank(1));
    flight.update();
    EXPECT_NEAR(flight.angle(), 3.1 + (1.25 * PI - 3.1) * 0.043, 1e-9);
}

TEST_F(Bullets, AMissileTakesABulletFirstAndThenLooksForATank) {
    data.weapon("decoy", R"({"moveMethodsString": "l:60"})");
    start();
    // The enemy decoy hangs still for 60 ticks on the left. The missile has to lean that way by
    // tick 55, and only after the decoy is gone does it turn to tank 2.
    inject("decoy", {200, -600}, 0, 0, 2);
    const auto missile = inject("missile", {700, 0}, -DOWN, 1);
    tick(55);
    EXPECT_LT(missile->position().x, 700);
    settle();
    EXPECT_EQ(tank(2).healthChange(), -100);
}

TEST_F(Bullets, AClusterExplodesAndReleasesItsFragmentsOnTheNextTick) {
    start();
    inject("cluster", {800, 399}, DOWN, 2);
    tick();
    EXPECT_EQ(spectator.impacts.size(), 1u);
    EXPECT_EQ(world().bullets().bulletCount(), 0u);
    tick();
    EXPECT_EQ(world().bullets().bulletCount(), 4u);
    settle();
    EXPECT_EQ(spectator.impacts.size(), 5u);
    // The long wait lets the last piece come to rest, so that the two counts can be equal.
    tick(1000);
    EXPECT_GT(spectator.count("shrapnel flies"), 10);
    EXPECT_EQ(spectator.count("shrapnel rests"), spectator.count("shrapnel flies"));
}

TEST_F(Bullets, ShrapnelIsThrownByTheAreaMovedWhileThePoolLastsAndBelongsToNobody) {
    start();
    ShrapnelPool& shrapnel = world().shrapnel();
    const struct {
        int area;
        std::size_t thrown;
    } cases[] = {{300, 20}, {-40, 23}, {11, 23}, {600, 43}, {300, 50}};
    for (const auto& [area, thrown] : cases) {
        shrapnel.addExplosionShrapnel({800, 300}, area);
        EXPECT_EQ(shrapnel.thrown().size(), thrown) << area;
    }
    shrapnel.addMoveShrapnel({800, 300}, 0);
    shrapnel.addTerrainPenetrationShrapnel({800, 300}, 1);
    EXPECT_EQ(shrapnel.thrown().size(), 50u);
    for (const ShrapnelPool::Thrown& piece : shrapnel.thrown())
        EXPECT_EQ(concat(piece.ownerID, " ", piece.teamID), "0 -1");
}

/// Player 2 holds a shield to the left: its centre is at (1180, 380), and it reaches to x 1120.
class Shields : public BattleFixture {
protected:
    // The rules must be set before start(). The tick after fire() puts the shield in place before
    // a test injects its bullet.
    void raise(ShieldCollisionRules rules, const std::string& shield = "shield") {
        setup.rules.shieldCollisionVersion = rules;
        start();
        arm(2, shield, {PI, 0});
        fire({{false, 2}});
        tick();
    }
};

TEST_F(Shields, EachVersionOfTheRulesStopsWhatItShould) {
    using enum ShieldCollisionRules;
    data.weapon("dart", STRAIGHT);
    // A swallowed dart gives the tank half of its 100 damage back as health. The jammer in the
    // next test has a healRatio of 0 and so leaves the health unchanged.
    constexpr double SWALLOWED = 50, HIT = -100;
    const struct {
        const char* what;
        FieldPoint from;
        double speed;
        double legacy, continuous, filled;
    } cases[] = {
        {"slowly from the front", {1000, 380}, 7, SWALLOWED, SWALLOWED, SWALLOWED},
        {"so fast that it skips the ring", {1100, 380}, 90, HIT, SWALLOWED, SWALLOWED},
        {"from within the ring's hole", {1165, 380}, 7, HIT, SWALLOWED, SWALLOWED},
        {"from behind", {1300, 380}, -7, HIT, HIT, HIT},
        {"from behind and so fast that it would reach the shield", {1240, 380}, -110, SWALLOWED, HIT, HIT},
        {"from the front, but past the shield's edge", {1180, 360}, 7, HIT, SWALLOWED, HIT},
    };
    // Legacy looks at where a tick ends: 1100 + 90 = 1190 has passed the ring, while 1240 - 110 =
    // 1130 lies in it although the tank was in the way. The other two follow the path between both
    // points.
    for (const auto& each : cases) {
        for (const auto& [rules, expected] :
             {std::pair{Legacy, each.legacy}, {Continuous, each.continuous}, {FilledSector, each.filled}}) {
            raise(rules);
            inject("dart", each.from, 0, each.speed);
            settle();
            EXPECT_EQ(tank(2).healthChange(), expected) << each.what << ", version " << static_cast<int>(rules);
        }
    }
}

TEST_F(Shields, ABreakerFliesOnAndAMissileShieldStopsOnlyItsKind) {
    data.weapon("dart", STRAIGHT);
    data.weapon(
        "jammer",
        R"({"shieldRadius": 60, "healRatio": 0, "shieldSegments": [{"x": 0, "y": 0}], "shieldProfile": "anti_missile_laser"})",
        R"({"family": 1})");
    const struct {
        const char* shield;
        const char* bullet;
        double change;
        int broken;
    } cases[] = {{"shield", "beam", -100, 1}, {"jammer", "beam", 0, 0}, {"jammer", "dart", -100, 0}};
    for (const auto& [shield, bullet, change, broken] : cases) {
        raise(ShieldCollisionRules::FilledSector, shield);
        inject(bullet, {1000, 380}, 0, 8);
        settle();
        EXPECT_EQ(tank(2).healthChange(), change) << shield << " " << bullet;
        EXPECT_EQ(spectator.count("shield breaks"), broken);
    }
}

TEST_F(Shields, TheGroundBeforeAShieldTakesTheBullet) {
    data.weapon("dart", STRAIGHT);
    // The ground is sampled every 16, so one raised sample makes a spike that climbs from 400 at x
    // 1072 to 300 at 1088. It reaches the dart's height of 380 after a fifth of that, at 1072 +
    // 3.2 = 1075.2. The dart's single step of 100 would also reach the shield at 1120, so the
    // nearer contact has to win.
    setup.terrainData = terrainOf([](double x) { return x == 1088 ? 300.0 : 400.0; });
    raise(ShieldCollisionRules::FilledSector);
    inject("dart", {1050, 380}, 0, 100);
    tick();
    EXPECT_NEAR(spectator.impacts.at(0).x, 1075.2, 1e-9);
}

}  // namespace
}  // namespace brannoc::battle
