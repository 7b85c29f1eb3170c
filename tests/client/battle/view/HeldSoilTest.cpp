// While the camera and the ground stand still the soil comes from a picture of itself, with the soil's own pixels; the
// frame after anything changes shows the soil as it is then.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/battle/view/BattleView.h"
#include "client/battle/view/ShownBattle.h"
#include "client/battle/view/TerrainView.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/StageCamera.h"
#include "support/PictureDifference.h"

namespace brannoc {
namespace {

/// Captures without a tick between them show the same battle, fog and all.
class HeldSoilTest : public testing::Test, public ShownBattle {
public:
    TerrainView& ground() { return const_cast<TerrainView&>(*field().ground()); }

protected:
    /// The battle drawn as a window would draw it after the field moved the frame before: text settled, and the soil
    /// drawn afresh.
    Bitmap drawnAfresh() {
        const Point at = field().position();
        Frame frame;
        stage().prepareFrame();
        for (int i = 0; i < 5; ++i) {
            field().setPosition(at + Point(i % 2 == 1 ? 0.5 : 0, 0));
            stage().record(frame);
        }
        EXPECT_FALSE(ground().soilWasHeld());
        return _camera.capture(frame);
    }

    /// What a single frame shows.
    Bitmap nextFrame() {
        Frame frame;
        stage().prepareFrame();
        stage().record(frame);
        return _camera.capture(frame);
    }

    /// The soil comes from a picture drawn into a target of its own, so a pixel may come out a shade apart.
    static void expectSame(const Bitmap& shown, const Bitmap& reference) {
        ASSERT_EQ(shown.width, reference.width);
        ASSERT_EQ(shown.height, reference.height);
        const PictureDifference difference = pictureDifference(shown, reference);
        EXPECT_LE(difference.largest, 1);
        EXPECT_LE(difference.pixels, 200);
    }

    StageCamera _camera;
};

TEST_F(HeldSoilTest, TheHeldSoilHasTheSoilsOwnPixelsOnTheFastPath) {
    for (const int arena : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(testing::Message() << "arena " << arena);
        begin(arena, 3);
        play(30);
        const Bitmap direct = drawnAfresh();
        const int directFastCalls = _camera.stats().blueFirstCalls;
        _camera.capture();
        const Bitmap held = _camera.capture();
        ASSERT_TRUE(ground().soilWasHeld());
        expectSame(held, direct);
        // The picture is read blue-first, below the soil's top and above it, where it is laid over what is beneath,
        // in place of the soil's own page, read blue-first too, and of its rim's; the still battle is then also drawn
        // from a picture of all that it begins with, which is read blue-first too.
        ASSERT_GT(stage().backdrop().heldCalls(), 0U);
        EXPECT_EQ(_camera.stats().blueFirstCalls, directFastCalls + 1);
    }
}

TEST_F(HeldSoilTest, TheFrameAfterAChangeShowsTheNewSoil) {
    using Change = std::function<void(HeldSoilTest&)>;
    const std::tuple<const char*, Change, bool> cases[] = {
        {"shaken", [](HeldSoilTest& test) { test.field().setPosition(test.field().position() + Point(7.3, 11.6)); },
         true},
        {"zoomed", [](HeldSoilTest& test) { test.field().setScale(test.field().scaleX() * 1.5); }, true},
        {"crater",
         [](HeldSoilTest& test) {
             std::vector<battle::TerrainVertexChange> dug;
             for (int index = 40; index <= 50; ++index) {
                 const Point at = test.ground().surfacePoint(index).value();
                 dug.push_back({index, -60, at.x, at.y + 60 - std::abs(index - 45) * 8});
             }
             test.ground().showChanges(dug);
         },
         true},
        {"resized",
         [](HeldSoilTest& test) {
             stage().setScreenSize(1280, 720);
             test.field().fitScreen();
         },
         true},
        {"faded", [](HeldSoilTest& test) { test.field().layer(FieldLayer::Terrain).setAlpha(0.9); }, false},
        {"mirrored", [](HeldSoilTest& test) { test.field().setScaleX(-test.field().scaleX()); }, false},
    };
    for (const auto& [name, change, holdsAgain] : cases) {
        SCOPED_TRACE(name);
        stage().setScreenSize(1600, 720);
        begin(2, 1);
        // Text is rastered anew some frames after a zoom; without it, one frame shows what a settled one would.
        for (const FieldLayer text : {FieldLayer::Tanks, FieldLayer::Badges, FieldLayer::Labels})
            field().layer(text).setVisible(false);
        const Bitmap before = _camera.capture();
        ASSERT_TRUE(ground().soilWasHeld());

        change(*this);
        const Bitmap next = nextFrame();
        EXPECT_FALSE(ground().soilWasHeld());
        if (next.width == before.width) {
            EXPECT_GT(pictureDifference(next, before).pixels, 1000);
        }
        const Bitmap later = _camera.capture();
        EXPECT_EQ(ground().soilWasHeld(), holdsAgain);
        expectSame(later, next);
    }
}

}  // namespace
}  // namespace brannoc
