// The sky stops under the soil, and the battle looks the same as with the whole sky behind it.
#include <gtest/gtest.h>

#include <functional>

#include "client/battle/view/BattleSky.h"
#include "client/battle/view/BattleView.h"
#include "client/battle/view/ShownBattle.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/StageCamera.h"

namespace brannoc {
namespace {

// Compares the sky that is cut off under the soil with a whole one, both by what is drawn and by
// the pixels seen.
class BattleSkyTest : public testing::Test, public ShownBattle {
protected:
    // Searches the stage by type and uses the result unchecked, so a battle must have begun.
    BattleSky& sky() {
        return dynamic_cast<BattleSky&>(
            *stage().findChildIf([](DisplayObject& each) { return dynamic_cast<BattleSky*>(&each) != nullptr; }));
    }

    // Gives the index count of the first draw call on the sky's texture page, or 0 if there is
    // none. A plain rectangle is two triangles, so 6.
    std::uint32_t skyIndices() {
        Frame frame;
        stage().record(frame);
        for (const DrawCall& call : frame.content.calls) {
            if (call.state.page == sky().texture().region().page)
                return call.indexCount;
        }
        return 0;
    }

    /// The pixels that differ from those with the whole sky behind the field.
    int differencesFromWholeSky() {
        const Bitmap cut = _camera.capture();
        // Takes the sky's own place among the children, so everything in front of it still covers
        // it.
        const auto whole = stage().addChildAt(make<Image>(sky().texture()), stage().childIndex(&sky()));
        sky().setVisible(false);
        const Bitmap reference = _camera.capture();
        sky().setVisible(true);
        // The stage must be as before, or later captures would show the whole sky behind the cut
        // one.
        whole->dispose();
        int differing = 0;
        // Steps through four bytes at a time, so a pixel counts once however many of its channels
        // differ.
        for (std::size_t i = 0; i < cut.pixels.size(); i += 4)
            differing += !std::equal(cut.pixels.data() + i, cut.pixels.data() + i + 4, reference.pixels.data() + i);
        return differing;
    }

    StageCamera _camera;
};

TEST_F(BattleSkyTest, StopsUnderTheSoilWhereverTheCameraIs) {
    const std::pair<const char*, std::function<void(BattleSkyTest&)>> cases[] = {
        {"fitted", [](BattleSkyTest&) {}},
        {"zoomed in", [](BattleSkyTest& test) { test.field().zoomOnPosition(500, 450, 2); }},
        {"zoomed out", [](BattleSkyTest& test) { test.field().zoomOnPosition(800, 300, 0.5); }},
        {"shaken", [](BattleSkyTest& test) { test.field().setPosition(test.field().position() + Point(7.3, 11.6)); }},
    };
    for (const auto& [name, move] : cases) {
        SCOPED_TRACE(name);
        // Each case starts a fresh battle, so one camera move does not add to the last.
        begin(4, 3);
        move(*this);
        play(30);
        // More than 6 indices shows that the sky is really cut to a shape; without this, a whole
        // sky would pass the pixel check too.
        EXPECT_GT(skyIndices(), 6U);
        EXPECT_EQ(differencesFromWholeSky(), 0);
    }
}

// The soil hides nothing when it is faded, hidden or added as light, so a cut sky would leave a
// visible gap there.
TEST_F(BattleSkyTest, IsWholeWhereTheSoilLetsItThrough) {
    const std::pair<const char*, std::function<void(BattleSkyTest&)>> cases[] = {
        {"faded field", [](BattleSkyTest& test) { test.field().setAlpha(0.5); }},
        {"hidden field", [](BattleSkyTest& test) { test.field().setVisible(false); }},
        {"added light", [](BattleSkyTest& test) { test.field().setBlendMode(BlendMode::Add); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        begin(2, 1);
        // Made before the ticks, so that the sky can take up the change before it is measured.
        change(*this);
        play(2);
        EXPECT_EQ(skyIndices(), 6U);
        EXPECT_EQ(differencesFromWholeSky(), 0);
    }
}

}  // namespace
}  // namespace brannoc
