/*
 * Drives the battle field of a running battle and checks what it shows: zoom, shake and flash,
 * effects, shot pointers, ground, shields, debug marks and mines. The fixture starts a battle
 * before a test body runs, a test then calls the field directly or changes the battle world behind
 * it, and play advances the ticks in which the views react. Results are read back from the display
 * tree, so many checks depend on which layer holds a child and on the order of the children.
 */
#include "client/battle/view/BattleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/controller/BattleCheckpoint.h"
#include "battle/controller/ServerSync.h"
#include "battle/controller/TerrainController.h"
#include "battle/manager/MineManager.h"
#include "client/battle/view/BulletView.h"
#include "client/battle/view/DebugDrawer.h"
#include "client/battle/view/MineView.h"
#include "client/battle/view/ShieldView.h"
#include "client/battle/view/ShownBattle.h"
#include "client/battle/view/TerrainView.h"
#include "client/battle/view/effects/Explosion.h"
#include "client/ext/DeviceServices.h"
#include "client/manager/ParticleEffectsManager.h"
#include "client/manager/TerrainAssets.h"
#include "client/manager/VibrationManager.h"
#include "client/stage/Assets.h"
#include "client/stage/BattleReplayContext.h"
#include "client/stage/Canvas.h"
#include "client/ui/skeleton/SkeletonManager.h"
#include "client/util/LocalStore.h"
#include "platform/core/Loop.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/host/ExtensionHost.h"

namespace brannoc {
namespace {

class BattleViewTest : public testing::Test, public ShownBattle {
protected:
    BattleViewTest() { begin(1); }

    Point shown(Point onField) { return field().transform().apply(onField); }
    // The flash is read as the field's last child, so whatever is added above it changes what this
    // reads.
    double flashAlpha() { return field().children().back()->alpha(); }

    // Effects are spread over two layers, and a count of zero means that both are empty.
    int numEffects() {
        return field().layer(FieldLayer::Effects).numChildren() + field().layer(FieldLayer::Overlay).numChildren();
    }

    // Makes eight calls, the critical skeleton twice in a row and a lightning bolt that ends where
    // it starts. The test that counts them expects seven effects in the two layers.
    void playEveryEffect() {
        field().addExplosionEffect({{800, 400}, 50}, 0xFFFF2222);
        field().addAbsorbEffect({{800, 400}, 0}, true);
        field().addUnitExplosion({800, 400}, battle::UnitExplosionSize::Medium);
        field().showCriticalDamageSkeleton();
        field().showCriticalDamageSkeleton();
        field().showCriticalDamageIcon({800, 400});
        field().onBulletHitBound({160, 400}, -1);
        field().showLightning({800, 400}, {800, 400});
    }
};

TEST_F(BattleViewTest, FitsTheReachableGroundOnTheBottomEdge) {
    stage().setStageSize(1280, 720);
    field().fitScreen();
    EXPECT_EQ(field().transform(), Matrix());

    // The scale is 960 / 1280 = 0.75. The field's bottom lands at 180 + 720 * 0.75 = 720, the
    // stage's bottom edge, and its middle stays at 200 + 800 * 0.75 = 800.
    stage().setStageSize(960, 720);
    field().fitScreen();
    EXPECT_EQ(field().scale(), 0.75);
    EXPECT_EQ(field().position(), Point(200, 180));
}

TEST_F(BattleViewTest, AZoomKeepsItsTargetOnScreenAndTheScreenInsideTheField) {
    for (const double width : {960, 1280, 1600}) {
        stage().setStageSize(width, 720);
        for (const Point target : {Point(160, 560), Point(800, 400), Point(1440, 100)}) {
            // The zoom asks for 5 and is held at 2. Two of the targets lie near the field's sides,
            // where centring them would show what lies beyond it.
            field().zoomOnPosition(target.x, target.y, 5);
            play(30);
            EXPECT_EQ(field().scale(), 2);
            EXPECT_TRUE(visibleCanvas().contains(shown(target))) << width << " " << target.x;
            // The transformed field must cover the whole visible canvas, so no strip outside the
            // ground comes into view.
            EXPECT_TRUE(field().transform().apply(Rect(0, 0, 1600, 720)).contains(visibleCanvas()));
        }
    }
}

TEST_F(BattleViewTest, EveryHitShakesAndOnlyALargeOneFlashes) {
    // A radius of 34 is the largest whole number that shakes without a flash, and 35 is the first
    // that flashes. Both sides of the limit are tried.
    field().addExplosionEffect({{800, 400}, 34}, 0);
    EXPECT_EQ(flashAlpha(), 0);
    play();
    EXPECT_NE(field().position(), Point());

    field().addExplosionEffect({{800, 400}, 35}, 0);
    EXPECT_EQ(flashAlpha(), 1);
    // After 24 ticks the shake must have put the field back exactly where it stood, with no offset
    // left over.
    play(24);
    EXPECT_EQ(field().position(), Point());
    EXPECT_EQ(flashAlpha(), 0);
}

TEST_F(BattleViewTest, TheScreenFlashesNoMoreThanThreeTimesInAnySecond) {
    enum Blast { Large, Unit, Both };
    const struct {
        int everyTicks;
        Blast blast;
        // The expected ticks follow from a gap of at least 21 ticks between flashes. Blasts at
        // every tick flash at 0, 21, 42; blasts at every sixth tick must wait for 24, the first
        // multiple of 6 past 21; blasts 30 ticks apart all flash.
        std::vector<int> flashTicks;
    } cases[] = {
        {1, Large, {0, 21, 42, 63, 84, 105}}, {1, Both, {0, 21, 42, 63, 84, 105}}, {6, Unit, {0, 24, 48, 72, 96}},
        {12, Large, {0, 24, 48, 72, 96}},     {24, Unit, {0, 24, 48, 72, 96}},     {30, Large, {0, 30, 60, 90}},
    };
    for (const auto& [everyTicks, blast, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "every " << everyTicks << " ticks, blast " << blast);
        // A second of quiet separates the cases, so the last flash of one cannot hold back the
        // first flash of the next.
        play(TICKS_PER_SECOND);
        std::vector<int> flashTicks;
        for (int tick = 0; tick < 2 * TICKS_PER_SECOND; ++tick) {
            if (tick % everyTicks == 0) {
                // The two conditions overlap on purpose: Both passes each of them and sets off two
                // blasts in one tick, which may still give only one flash.
                if (blast != Unit)
                    field().addExplosionEffect({{800, 400}, 50}, 0);
                if (blast != Large)
                    field().addUnitExplosion({800, 400}, battle::UnitExplosionSize::Small);
                // Full alpha marks a flash that began in this tick, since an older one has already
                // faded a little. It has to be read before play, which would dim the new one too.
                if (flashAlpha() == 1)
                    flashTicks.push_back(tick);
            }
            play();
        }
        EXPECT_EQ(flashTicks, expected);
        // Any four flashes in a row must span at least a second: with a gap of 21 ticks, three
        // gaps make 63. Adding 3 to the index, not taking it from the size, keeps the unsigned
        // comparison right for short lists.
        for (std::size_t first = 0; first + 3 < flashTicks.size(); ++first)
            EXPECT_GE(flashTicks[first + 3] - flashTicks[first], TICKS_PER_SECOND);
    }
}

TEST_F(BattleViewTest, EffectsEndAndAreReusedWithOrWithoutParticles) {
    for (const bool hasParticles : {true, false}) {
        ParticleEffectsManager::instance().setEnabled(hasParticles);
        // The fog follows the particle setting in the battle under way, without a new battle.
        EXPECT_EQ(field().findChild<Sprite>("fog") != nullptr, hasParticles);
        playEveryEffect();
        EXPECT_EQ(numEffects(), 7);
        // The reference is held while the effects run out, so that the comparison below is with
        // the same object and not with a new one at a reused address.
        const Ref<Explosion> first = field().findChild<Explosion>();
        play(300);
        EXPECT_EQ(numEffects(), 0);

        field().addExplosionEffect({{0, 0}, 10}, 0);
        // The second explosion must be the very object that played the first one, taken back into
        // use after it ended.
        EXPECT_EQ(field().findChild<Explosion>(), first.get());
        play(300);
    }
}

// The player's choice holds in the battle under way; before the game is entered there is none, whatever the device
// keeps.
TEST_F(BattleViewTest, ACriticalHitVibratesAPhoneOnlyWhileThePlayerHasVibrationOn) {
    runtime().device().pretendToBeAndroid();
    const auto vibrations = [] {
        return std::ranges::count(ExtensionHost::instance().context(Vibrate::EXT_ID)->calls(), std::string("vibrate"),
                                  &ExtensionCall::function);
    };
    // The counts add up over the test: none before a choice is made, one after the hit with
    // vibration on, and still one after the hit with it off.
    std::vector<long> counts;
    field().showCriticalDamageIcon({800, 400});
    counts.push_back(vibrations());
    for (const bool on : {true, false}) {
        VibrationManager::setEnabled(on);
        field().showCriticalDamageIcon({800, 400});
        counts.push_back(vibrations());
    }
    EXPECT_EQ(counts, (std::vector<long>{0, 1, 1}));
    // The last choice made was off, and that is what the store must hold.
    EXPECT_TRUE(LocalStore::readValue(StoreKey::Vibrate).isFalse());
}

TEST_F(BattleViewTest, ASeekClearsEveryEffectAndStartsNone) {
    // The checkpoint is taken before the effects start, so restoring it goes back to a field
    // without them.
    const battle::BattleCheckpoint checkpoint = world().captureReplayState();
    playEveryEffect();
    field().showUserEmote(make<Quad>(10, 10), 1);
    field().zoomOnPosition(300, 300, 1.5);
    play(2);

    // The silence lasts to the end of the test. It therefore covers both the restore and the
    // effects asked for afterwards, which must not appear.
    const BattleReplayContext::Silence silence;
    world().restoreReplayState(checkpoint);
    playEveryEffect();
    play(10);
    EXPECT_EQ(numEffects(), 0);
    // The zoom begun before the seek is dropped as well, leaving the field untransformed.
    EXPECT_EQ(field().transform(), Matrix());
}

TEST_F(BattleViewTest, AShotOutOfSightIsPointedAtFromTheEdgeAndWhereItEndedForAMoment) {
    battle::WeaponElementPropBullet bullet;
    bullet.radius = 6;
    // The pointer is looked up anew at each use, because it comes and goes with the shot.
    const auto pointerOf = [&] { return field().findChild<Image>("shot_pointer"); };
    const int lingerTicks = static_cast<int>(ShotMarks::LINGER_SECONDS * 60);

    // The first round ends the shot above the screen, the second brings it back into sight before
    // it ends.
    for (const bool endsOutOfSight : {true, false}) {
        const Ref<BulletView> shot =
            field().layer(FieldLayer::Shots).addChild(make<BulletView>(bullet, Point(800, 300), 0));
        field().trackShot(shot);
        play();
        ASSERT_TRUE(pointerOf());
        EXPECT_FALSE(pointerOf()->isVisible()) << "the shot is in sight";

        shot->flyTo({700, -900}, 0);
        play();
        const Rect sight = visibleCanvas();
        ASSERT_TRUE(pointerOf()->isVisible());
        const Rect mark = pointerOf()->stageBounds();
        EXPECT_TRUE(sight.contains(mark)) << "it stands inside the screen";
        // The mark's middle must lie in the top quarter of the visible area, as the shot is far
        // above it at y = -900.
        EXPECT_LT(mark.center().y, sight.y + sight.height / 4) << "at the top";
        EXPECT_NEAR(mark.center().x, shown(Point(700, 0)).x, 1) << "below the shot";

        if (!endsOutOfSight) {
            shot->flyTo({700, 500}, 0);
            play();
        }
        shot->dispose();
        play();
        EXPECT_EQ(pointerOf() != nullptr, endsOutOfSight) << "it marks where a shot out of sight ended";
        // The 30 extra ticks leave room for the pointer to go after its lingering time. In the
        // second round it is already gone.
        play(lingerTicks + 30);
        EXPECT_FALSE(pointerOf()) << "for a moment";
    }
}

TEST_F(BattleViewTest, TheDrawnGroundFollowsCratersAndTheServer) {
    const auto expectSameGround = [&] {
        // The comparison starts at vertex 1 and leaves out vertex 0.
        for (int index = 1; index < battle::TerrainModel::NUM_SEGMENTS; ++index) {
            const auto [x, y] = world().terrain().model().polygon().getVertex(index);
            ASSERT_EQ(field().findChild<TerrainView>()->surfacePoint(index), Point(x, y));
        }
    };
    const std::string untouched = world().terrain().getDataString();
    world().terrain().explode(world().terrain().model().nearestVertex(800), 60, battle::DestructionMethod::Circle);
    play();
    // Without a real change in the terrain data the comparison after it would prove nothing.
    ASSERT_NE(world().terrain().getDataString(), untouched);
    expectSameGround();

    // No tick is played between the forced update and the check, so the drawn ground must follow
    // the server's data at once.
    world().terrain().forceUpdateData(untouched);
    expectSameGround();

    // Another arena's atlas in the store is not enough: the ground is the one loaded for this battle.
    assetsCore().loadNow("asset/terrain/terrain_02.atlas");
    EXPECT_THAT([] { make<TerrainView>(2); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("Terrain asset mismatch: loaded=terrain_01, requested=terrain_02, arena=2")));
}

TEST_F(BattleViewTest, AGroundThatGoesTakesItsSkeletonDataFromTheCache) {
    const std::string& atlas = TerrainAssets::battleTerrainAssetName();
    const auto cached = [&] { return SkeletonManager::instance().getSkeletonData(atlas, "terrain", assetsCore()); };
    const auto before = cached();
    // This second ground lives beside the one the battle made, and both use the same atlas.
    const Ref<TerrainView> ground = make<TerrainView>(1);
    EXPECT_EQ(cached(), before) << "a ground shares what the battle's ground read";
    ground->dispose();
    const auto after = cached();
    // Disposing of one ground drops the cache entry, so the next lookup reads new data, and the
    // lookup after that finds it cached again.
    EXPECT_NE(after, before);
    EXPECT_EQ(cached(), after);
    EXPECT_TRUE(field().findChild<TerrainView>()->surfacePoint(1)) << "the battle's ground keeps its own";
}

TEST_F(BattleViewTest, AHitsFlashIsAsWideAsItsCraterAndFadesEvenlyInHalfASecond) {
    field().addExplosionEffect({{800, 400}, 30}, 0);
    const Ref<Image> disc = field().findChild<Explosion>()->findChild<Image>();
    // A blast of radius 30 gives a disc 60 wide. The fade takes 30 ticks, so after 15 of them the
    // alpha is about 0.5.
    EXPECT_EQ(disc->width(), 60);
    EXPECT_EQ(disc->alpha(), 1);
    play(15);
    EXPECT_NEAR(disc->alpha(), 0.5, 0.02);
    play(15);
    EXPECT_EQ(disc->alpha(), 0);
}

TEST_F(BattleViewTest, AShieldsArcIsCentredOnItsAim) {
    // A span may run through zero: from 300 to 60 is 60 - 300 + 360 = 120 degrees. Equal ends give
    // 0, while 0 to 360 stays a full circle.
    EXPECT_EQ(degreesSpannedBy({300, 60}), 120);
    EXPECT_EQ(degreesSpannedBy({0, 360}), 360);
    EXPECT_EQ(degreesSpannedBy({20, 20}), 0);

    battle::WeaponElementPropShield shield;
    shield.shieldSegments = {{-45, 45}};
    shield.shieldRadius = 80;
    const auto view = make<ShieldView>(shield, 0, shield.graphicName);
    DisplayObject& arc = *view->childAt(0);
    // All three points lie within the radius of 80, so the angle alone decides. The first two are
    // about 16 degrees off the aim and inside the 45 allowed; the third is about 74 degrees off.
    for (const auto& [point, isCovered] : {std::pair{Point(70, 20), true}, {{70, -20}, true}, {{20, 70}, false}})
        EXPECT_EQ(arc.hitTest(view->localTo(arc, point)) != nullptr, isCovered) << point.x << "," << point.y;
}

// A shield stands over the tank that raised it, and beneath every tank's plate: names, health and levels stay readable
// through it.
TEST_F(BattleViewTest, AShieldLiesOverItsTankAndBeneathThePlates) {
    arm(1, "buckler", 2);
    fire();
    play(2);
    const DisplayObject* raised = field().findChildIf([this](DisplayObject& each) {
        // Only a shield whose parent is a direct child of the field counts, since the depth is
        // read as that parent's index among the field's children.
        return dynamic_cast<ShieldView*>(&each) && each.parent()->parent() == &field();
    });
    ASSERT_NE(raised, nullptr);
    const int depth = field().childIndex(raised->parent());
    EXPECT_GT(depth, field().childIndex(&field().layer(FieldLayer::Tanks)));
    for (const FieldLayer plate : {FieldLayer::Badges, FieldLayer::Bars, FieldLayer::Labels})
        EXPECT_LT(depth, field().childIndex(&field().layer(plate)));
}

TEST_F(BattleViewTest, DebugLinesAndDotsLieWhereTheyWereDrawnUntilCleared) {
    DebugDrawer drawer(field());
    // The field has children of its own, so the drawn marks are counted from this number.
    const int untouched = field().numChildren();
    drawer.drawLine({10, 20}, {110, 20}, 0xFF0000);
    drawer.drawLine({300, 100}, {300, 150});
    drawer.drawDot({500, 200}, COLOR_WHITE, 8, 0.5);
    ASSERT_EQ(field().numChildren(), untouched + 3);

    // Counts back from the newest child: 3 is the first line, 2 the second line and 1 the dot.
    const auto boundsOf = [&](int fromLast) { return field().childAt(field().numChildren() - fromLast)->bounds(); };
    const Rect across = boundsOf(3);
    EXPECT_NEAR(across.x, 10, 1e-9);
    EXPECT_NEAR(across.right(), 110, 1e-9);
    EXPECT_NEAR(across.center().y, 20, 1e-9);
    EXPECT_EQ(dynamic_cast<Tinted&>(*field().childAt(field().numChildren() - 3)).color(), 0xFF0000u);
    const Rect down = boundsOf(2);
    EXPECT_NEAR(down.center().x, 300, 1e-9);
    EXPECT_NEAR(down.y, 100, 1e-9);
    EXPECT_NEAR(down.bottom(), 150, 1e-9);
    const Rect dot = boundsOf(1);
    EXPECT_DOUBLE_EQ(dot.width, 8);
    EXPECT_NEAR(dot.center().x, 500, 1e-9);
    EXPECT_NEAR(dot.center().y, 200, 1e-9);
    EXPECT_EQ(field().childAt(field().numChildren() - 1)->alpha(), 0.5);

    drawer.clear();
    // Clearing a second time, with nothing left to clear, must not take away the field's own
    // children.
    drawer.clear();
    EXPECT_EQ(field().numChildren(), untouched);
}

TEST_F(BattleViewTest, AMineGoesWithABangOnTheServersWordButQuietlyWithTheBattle) {
    const auto numMines = [this] {
        const std::vector<DisplayObject*> views = field().layer(FieldLayer::Sunken).children();
        return std::ranges::count_if(views, [](DisplayObject* each) { return dynamic_cast<MineView*>(each); });
    };
    for (const double x : {700, 900})
        world().mines().addMine({.position = {x, 0}});
    ASSERT_EQ(numMines(), 2);
    // The server's list names only the first mine, so the other one is removed and its explosion
    // shows.
    world().sync().reconcileMines({{world().mines().getSnapshotMines().begin()->first, {.position = {700, 0}}}});
    EXPECT_EQ(numMines(), 1);
    EXPECT_EQ(numEffects(), 1) << "the unit explosion of the mine that the server left out";
    // The explosion runs out here, so an effect counted after the battle's end could only come
    // from that end.
    play(300);

    end();
    EXPECT_EQ(numMines(), 0);
    EXPECT_EQ(numEffects(), 0);
}

}  // namespace
}  // namespace brannoc
