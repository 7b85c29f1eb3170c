// What lies behind the opaque soil, the sky and the fog, is left out under it, and the battle looks the same as with
// all of it drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/controller/TerrainController.h"
#include "client/battle/view/BattleSky.h"
#include "client/battle/view/BattleView.h"
#include "client/battle/view/ShownBattle.h"
#include "client/stage/Canvas.h"
#include "platform/display/Stage.h"
#include "platform/display/render/Renderer.h"
#include "platform/host/StageCamera.h"
#include "support/PictureDifference.h"

namespace brannoc {
namespace {

constexpr int NUM_ARENAS = 12;

class SoilCoverTest : public testing::Test, public ShownBattle {
public:
    using Move = std::function<void(SoilCoverTest&)>;

    Sprite& fog() { return *stage().findChild<Sprite>("fog"); }

protected:
    BattleSky& sky() {
        return dynamic_cast<BattleSky&>(
            *stage().findChildIf([](DisplayObject& each) { return dynamic_cast<BattleSky*>(&each) != nullptr; }));
    }
    std::vector<Image*> wisps() {
        std::vector<Image*> wisps;
        for (int i = 0; i < fog().numChildren(); ++i)
            wisps.push_back(&dynamic_cast<Image&>(*fog().childAt(i)));
        return wisps;
    }

    std::uint32_t skyIndices() {
        Frame frame;
        stage().record(frame);
        for (const DrawCall& call : frame.content.calls) {
            if (call.state.page == sky().texture().region().page)
                return call.indexCount;
        }
        return 0;
    }

    /// The pixels that the fog's triangles cover, overlaps counted as often as they are drawn.
    double fogArea() {
        Frame frame;
        stage().record(frame);
        const DrawList& list = frame.content;
        const auto page = wisps().front()->texture().region().page;
        double area = 0;
        std::uint32_t first = 0;
        for (const DrawCall& call : list.calls) {
            for (std::uint32_t i = first; call.state.page == page && i < first + call.indexCount; i += 3) {
                const DrawVertex& a = list.vertices[list.indices[i]];
                const DrawVertex& b = list.vertices[list.indices[i + 1]];
                const DrawVertex& c = list.vertices[list.indices[i + 2]];
                area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
            }
            first += call.indexCount;
        }
        return area;
    }

    PictureDifference fromWholeSky() {
        const Bitmap cut = _camera.capture();
        const auto whole = stage().addChildAt(make<Image>(sky().texture()), stage().childIndex(&sky()));
        sky().setVisible(false);
        const Bitmap reference = _camera.capture();
        sky().setVisible(true);
        whole->dispose();
        return pictureDifference(cut, reference);
    }

    /// Against every wisp drawn as the whole rectangle of its picture. The fog's area is measured for each as well.
    PictureDifference fromWholeFog() {
        _cutFogArea = fogArea();
        const Bitmap cut = _camera.capture();
        std::vector<Ref<Image>> wholes;
        for (Image* wisp : wisps()) {
            const Texture& texture = wisp->texture();
            const auto whole = fog().addChildAt(make<Image>(texture.part({0, 0, texture.width(), texture.height()})),
                                                fog().childIndex(wisp));
            whole->setPivot(wisp->pivotX(), wisp->pivotY());
            whole->setPosition(wisp->position());
            whole->setScale(wisp->scaleX(), wisp->scaleY());
            whole->setRotation(wisp->rotation());
            whole->setAlpha(wisp->alpha());
            whole->setColor(wisp->color());
            wisp->setVisible(false);
            wholes.push_back(whole);
        }
        _wholeFogArea = fogArea();
        const Bitmap reference = _camera.capture();
        for (const auto& whole : wholes)
            whole->dispose();
        for (Image* wisp : wisps())
            wisp->setVisible(true);
        return pictureDifference(cut, reference);
    }

    /// Drawing the fog's triangles instead of its rectangles moves the edges between them, and a pixel on such an
    /// edge may come out a shade apart.
    static void expectImperceptible(const PictureDifference& differences) {
        EXPECT_LE(differences.largest, 1);
        EXPECT_LE(differences.pixels, 100);
    }

    /// On a 3v3 of every arena, with each of `cameras` played on for `ticks`.
    void everywhere(std::span<const std::pair<const char*, Move>> cameras, int ticks,
                    const std::function<void(std::string_view camera)>& check) {
        for (int arena = 1; arena <= NUM_ARENAS; ++arena) {
            for (const auto& [name, move] : cameras) {
                SCOPED_TRACE(testing::Message() << "arena " << arena << ", " << name);
                stage().setScreenSize(DESIGN_WIDTH, DESIGN_HEIGHT);
                begin(arena, 3);
                move(*this);
                play(ticks);
                check(name);
            }
        }
    }

    StageCamera _camera;
    double _cutFogArea = 0;
    double _wholeFogArea = 0;
};

/// Where the camera is, and what the battle has done to the soil.
const std::pair<const char*, SoilCoverTest::Move> CAMERAS[] = {
    {"fitted", [](SoilCoverTest&) {}},
    {"zoomed in", [](SoilCoverTest& test) { test.field().zoomOnPosition(500, 450, 2); }},
    {"zoomed out", [](SoilCoverTest& test) { test.field().zoomOnPosition(800, 300, 0.5); }},
    {"shaken", [](SoilCoverTest& test) { test.field().setPosition(test.field().position() + Point(7.3, 11.6)); }},
    {"cratered",
     [](SoilCoverTest& test) {
         battle::TerrainController& terrain = test.world().terrain();
         for (const int x : {250, 700, 760, 1350})
             terrain.explode(terrain.model().nearestVertex(x), 70, battle::DestructionMethod::Circle);
     }},
    {"resized", [](SoilCoverTest& test) {
         stage().setScreenSize(1234, 677);
         test.field().fitScreen();
     }}};

/// The sky, behind the field, is then mirrored against the soil; the fog, inside it, turns with the soil.
void mirror(SoilCoverTest& test) {
    test.field().setScaleX(-test.field().scaleX());
    test.field().setX(test.field().x() + DESIGN_WIDTH);
}

TEST_F(SoilCoverTest, TheSkyStopsUnderTheSoilWhereverTheCameraIs) {
    everywhere(CAMERAS, 30, [&](std::string_view camera) {
        EXPECT_GT(skyIndices(), 6U);
        // At a density of no whole number, the triangles of the split sky read the page a shade apart from those of its
        // whole rectangle here and there.
        if (camera == "resized")
            expectImperceptible(fromWholeSky());
        else
            EXPECT_EQ(fromWholeSky().pixels, 0);
    });
}

TEST_F(SoilCoverTest, TheSkyIsWholeWhereTheSoilLetsItThrough) {
    const std::pair<const char*, Move> cases[] = {
        {"faded field", [](SoilCoverTest& test) { test.field().setAlpha(0.5); }},
        {"hidden field", [](SoilCoverTest& test) { test.field().setVisible(false); }},
        {"added light", [](SoilCoverTest& test) { test.field().setBlendMode(BlendMode::Add); }},
        {"mirrored field", mirror},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        begin(2, 1);
        change(*this);
        play(2);
        EXPECT_EQ(skyIndices(), 6U);
        EXPECT_EQ(fromWholeSky().pixels, 0);
    }
}

TEST_F(SoilCoverTest, TheFogLeavesOutItsClearMarginsAndWhatTheSoilHides) {
    std::vector<std::pair<const char*, Move>> cameras(std::begin(CAMERAS), std::end(CAMERAS));
    cameras.emplace_back("mirrored field", mirror);
    everywhere(cameras, 200, [&](std::string_view) {
        expectImperceptible(fromWholeFog());
        // Wisps rise from under the surface line, so most of each stays hidden; craters lay more of them bare, and
        // where each wisp is along its drift is left to chance.
        EXPECT_LT(_cutFogArea, _wholeFogArea * 0.5);
    });
}

TEST_F(SoilCoverTest, TheFogIsWholeWhereTheSoilLetsItThrough) {
    const std::pair<const char*, Move> cases[] = {
        {"faded field", [](SoilCoverTest& test) { test.field().setAlpha(0.5); }},
        {"added light", [](SoilCoverTest& test) { test.field().setBlendMode(BlendMode::Add); }},
        {"faded ground", [](SoilCoverTest& test) { test.field().layer(FieldLayer::Terrain).setAlpha(0.9); }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        begin(2, 1);
        play(200);
        fromWholeFog();
        const double cut = _cutFogArea;
        change(*this);
        expectImperceptible(fromWholeFog());
        // Only the clear margins are left out: the pictures' hulls hold more than half of them.
        EXPECT_GT(_cutFogArea, cut * 1.5);
        EXPECT_GT(_cutFogArea, _wholeFogArea * 0.5);
        EXPECT_LT(_cutFogArea, _wholeFogArea * 0.7);
    }
}

}  // namespace
}  // namespace brannoc
