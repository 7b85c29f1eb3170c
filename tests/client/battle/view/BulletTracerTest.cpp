/*
 * Compares what the aiming preview promises with what the simulation then does. A test begins a
 * battle, arms and aims tank 1 through the world's commands, and reads the tracer or a computed
 * preview; some then fire the shot for real and hold its recorded positions against the
 * prediction. The preview has to be taken before the shot is fired, because the flight moves the
 * battle on. The last test joins the tracer to the input and the command console.
 */
#include "client/battle/view/BulletTracer.h"

#include <gtest/gtest.h>

#include "battle/config/GameConfig.h"
#include "battle/controller/Craters.h"
#include "battle/controller/ShootingPhase.h"
#include "battle/controller/TankCommands.h"
#include "battle/controller/TracerControl.h"
#include "battle/manager/TankManager.h"
#include "client/battle/controller/InputManager.h"
#include "client/battle/view/BulletView.h"
#include "client/battle/view/ShieldView.h"
#include "client/battle/view/ShotPreview.h"
#include "client/battle/view/ShownBattle.h"
#include "client/battle/view/ViewKit.h"
#include "client/battle/view/console/CommandConsole.h"
#include "client/config/LoginConfigs.h"
#include "client/manager/DrillAimFadeManager.h"
#include "client/server/model/UserData.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brannoc {
namespace {

constexpr PreviewReach WHOLE_FLIGHT{600, 600};

class BulletTracerTest : public testing::Test, public ShownBattle {
protected:
    BulletTracer& tracer() { return *presenter().tracer(); }

    // Arms the tank before setting angle and power, then plays a tick with the tracer visible so
    // that it can take up the new aim.
    void aim(const std::string& weaponID, battle::Aim aim) {
        arm(1, weaponID, 2);
        world().commands().setTankAimAngle(1, aim.angle);
        world().commands().setTankAimPower(1, aim.power);
        world().tracer().setBulletTracerVisible(true);
        play();
    }

    /// Where the first bullet is drawn after each of its ticks, when nothing scatters it.
    std::vector<Point> flyForReal(int turn) {
        enter(battle::BattleState::Shooting);
        world().shooting().fireShotPlan(std::make_shared<battle::SyncedRandoms>(std::vector{0.5}), turn, {{false, 1}});
        Ref<BulletView> bullet;
        std::vector<Point> flight;
        // Ends when the shooting is over or the bullet is disposed of, whichever comes first.
        // Until a bullet appears the loop goes on, and if none does the flight comes back empty.
        while (isShooting() && !(bullet && bullet->isDisposed())) {
            play();
            // The bullet is looked up only until it is found, so the flight stays that of one
            // bullet even if the weapon fires more.
            if (!bullet)
                bullet = field().layer(FieldLayer::Shots).findChild<BulletView>();
            if (bullet)
                flight.push_back(bullet->position());
        }
        return flight;
    }
};

// Every weapon that shoots, its first bullet, from a tank standing level or tilted in a crater on either side.
TEST_F(BulletTracerTest, ThePreviewLiesOnThePathOfTheShot) {
    for (const double crater : {0.0, -20.0, 20.0}) {
        for (const battle::WeaponDefinition& weapon : gameConfig().weapons().list(battle::WeaponList::Weapons)) {
            if (weapon.family != battle::WeaponFamily::Shooter)
                continue;
            for (const battle::Aim shot : {battle::Aim{-0.9, 0.55}, {-2.2, 0.6}}) {
                SCOPED_TRACE(testing::Message()
                             << weapon.id << (shot.angle < -2 ? " at the wall" : "") << ", crater " << crater);
                // Each combination gets a new battle, so no crater or hit from the one before
                // carries over.
                begin(1);
                if (crater != 0) {
                    const battle::FieldPoint at = tank(1).position();
                    // The blast is set 20 to one side of the tank and 10 below it, and the units
                    // are then put on the new surface. Without that step the tank would not lean,
                    // which the assertion guards.
                    world().craters().explodeTerrain({at.x + crater, at.y + 10},
                                                     {.destructionRange = 28, .destructionMethod = {}});
                    world().units().fixAllToSurface();
                    ASSERT_GT(std::abs(tank(1).model().posture.rotation), 0.2) << "the tank leans";
                }
                aim(weapon.id, shot);
                const ShotPreview preview = previewShot(world().units(), 1, WHOLE_FLIGHT);
                const std::vector<Point> flight = flyForReal(1);

                // The preview flies through tanks, so the real flight may be the shorter.
                std::size_t dot = 1;
                // Dot 0 is skipped and dot 1 matches the first recorded tick; each further dot
                // lies TICKS_PER_DOT ticks later, so dot 2 is compared with flight[TICKS_PER_DOT].
                // The last recorded position is left out, as the bullet may have been stopped
                // there.
                for (std::size_t tick = 0; dot < preview.path.size() && tick + 1 < flight.size();
                     ++dot, tick += ShotPreview::TICKS_PER_DOT) {
                    ASSERT_LT(flight[tick].distanceTo({preview.path[dot].x, preview.path[dot].y}), 0.01) << dot;
                }
                // The dot number starts at 1, so 2 means that at least one pair was compared.
                EXPECT_GE(dot, 2U) << "the two are compared";
            }
        }
    }
}

TEST_F(BulletTracerTest, MarksWhereAShellLandsOnceItReachesThatFar) {
    begin(1);
    aim("shell", {-0.9, 0.55});
    // At the reach the tracer starts with, this shot does not come down yet, so there is no impact
    // to predict.
    EXPECT_FALSE(tracer().predictTutorialImpact(-0.9, 0.55));
    EXPECT_EQ(previewShot(world().units(), 1, {60, 60}).path.size(), 21U);

    // The first account searches further than its dots reach, once the server has made it an administrator.
    UserData& user = UserData::instance();
    const int userID = user.userID();
    for (const bool isAdmin : {false, true}) {
        user.enter({.userID = 1, .username = "Dev", .playerTag = "#DEV", .isAdmin = isAdmin});
        tracer().showTracer();
        // An unset Point stands for no landing found. Account 1 alone is not enough: the point
        // appears only in the round where the administrator flag is set.
        EXPECT_EQ(tracer().beatenPoint() != Point(), isAdmin) << isAdmin;
    }
    // The ordinary player is entered again, so the landing found below comes from the longer
    // tracer and not from the account.
    user.enter({.userID = userID, .username = "Ann", .playerTag = "#ANN"});

    tracer().setTracerLen(300);
    tracer().showTracer();
    const std::optional<PredictedImpact> impact = tracer().predictTutorialImpact(-0.9, 0.55);
    ASSERT_TRUE(impact && !impact->tank);
    EXPECT_LT(toPoint(impact->at).distanceTo(tracer().beatenPoint()), 10) << "within the shell's last tick";
    // An angle that is not a number gives no prediction.
    EXPECT_FALSE(tracer().predictTutorialImpact(NAN, 0.55));
    EXPECT_LT(flyForReal(1).back().distanceTo(tracer().beatenPoint()), 5);
}

// An aim that is snapped onto a target must be able to land on any spot, not only where a tick happens to end.
TEST_F(BulletTracerTest, PredictsALandingThatMovesSmoothlyWithTheAimAndStopsAtATank) {
    begin(1);
    arm(1, "shell", 2);
    tracer().setTracerLen(300);
    // The aim the tank starts with already hits the other tank, which gives a shot known to be on
    // target.
    const battle::Aim onTarget = tank(1).model().aim;
    const std::optional<PredictedImpact> hit = tracer().predictTutorialImpact(onTarget.angle, onTarget.power);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tank, &tank(2));

    std::optional<double> last;
    // At 80 to 90 percent of that power the shell hits no tank. Each step of 0.0002 may shift the
    // landing by less than 1; a landing tied to the end of a tick would jump further.
    for (double power = onTarget.power * 0.8; power < onTarget.power * 0.9; power += 0.0002) {
        const std::optional<PredictedImpact> landing = tracer().predictTutorialImpact(onTarget.angle, power);
        ASSERT_TRUE(landing && !landing->tank) << power;
        // The first landing has none before it to be compared with.
        if (last) {
            ASSERT_LT(std::abs(landing->at.x - *last), 1) << power;
        }
        last = landing->at.x;
    }
}

TEST_F(BulletTracerTest, FollowsTheOwlsShotIntoTheGround) {
    begin(1, 1, "hero_owl");
    int turn = 1;
    // Looks for a turn in which the hero's penetration is active, and gives up when the count
    // reaches 10.
    while (tank(1).hero().activeTerrainPenetrationLen(turn) == 0)
        ASSERT_LT(++turn, 10);
    // The battle is set to the turn that was found, and the preview and the real shot get the same
    // number.
    world().setBattleTurn(turn);
    aim("shell", {-0.9, 0.55});

    const ShotPreview preview = previewShot(world().units(), turn, {60, 60});
    EXPECT_EQ(preview.end, ShotPreview::End::Burrowed);
    EXPECT_LT(flyForReal(turn).back().distanceTo({preview.endPoint.x, preview.endPoint.y}), 5);
}

TEST_F(BulletTracerTest, KnowsDrillsSeekersAndShields) {
    begin(1);
    // A band across the whole field that begins 25 below the tank's position, so only a path
    // through the ground meets it.
    const Rect underground(0, tank(1).position().y + 25, 1600, 300);
    aim("shell", {0.7, 0.6});
    EXPECT_FALSE(tracer().hasDrillTrace());

    aim("drill", {0.7, 0.6});
    EXPECT_TRUE(tracer().drillTraceOverlaps(underground));
    EXPECT_FALSE(tracer().drillTraceOverlaps({0, 0, 1600, 100}));
    // A drill that leaves a trace still gives no predicted impact.
    EXPECT_FALSE(tracer().predictTutorialImpact(0.7, 0.6));

    aim("seeker", {-1.2, 0.9});
    EXPECT_TRUE(previewShot(world().units(), 1, WHOLE_FLIGHT).homingPoint);

    aim("buckler", {-1, 1});
    EXPECT_TRUE(tracer().findChild<ShieldView>());
    EXPECT_FALSE(tracer().drillTraceOverlaps(underground));
    aim("none", {-1, 1});
    // Changing to a weapon without a shield must also take away the shield shown before.
    EXPECT_FALSE(tracer().findChild<ShieldView>());
}

TEST_F(BulletTracerTest, TheConsoleGivesWayToADrillsPathForAsLongAsThePlayerWishes) {
    begin(1);
    const auto touchSpace = stage().addChild(make<Quad>(1600, 720));
    // The touch area is transparent and covers the field, yet must still receive the press below.
    touchSpace->setAlpha(0);
    const auto console = stage().addChild(make<CommandConsole>(4, std::vector<std::string>{"drill"}));
    InputManager input(*touchSpace, *console, &tracer());
    aim("drill", {1.2, 1});
    // The console fades only for a path that runs behind it, so the aim has to cross its bounds
    // first.
    ASSERT_TRUE(tracer().drillTraceOverlaps(console->getAimOcclusionBounds()));
    stage().touches().press(1, {800, 200});
    ASSERT_TRUE(input.isAimTouchActive());
    ASSERT_TRUE(tracer().isVisible() && tracer().hasDrillTrace());
    // The fade is worked out in this update, whereas the preference changes below take effect with
    // no further update.
    input.update();
    ASSERT_TRUE(console->aimFaded());

    // Not a frame later: the console is back as the preference changes.
    DrillAimFadeManager::instance().setEnabled(false);
    EXPECT_FALSE(console->aimFaded());
    DrillAimFadeManager::instance().setEnabled(true);
    EXPECT_TRUE(console->aimFaded());
    stage().touches().release(1, {800, 200});
    console->removeFromParent();
    touchSpace->removeFromParent();
}

}  // namespace
}  // namespace brannoc
