// What the player must read on the field stands out against any sky: friend from foe, and the aim's dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

#include "battle/config/GameConfig.h"
#include "client/battle/view/BattleStage.h"
#include "client/battle/view/tank/TankArt.h"
#include "client/stage/Assets.h"
#include "client/stage/Canvas.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/host/StageCamera.h"

namespace brannoc {
namespace {

enum class Side { Friend, Foe };

/// How far a pixel must turn toward a side's colour, red against green, to read as that side.
constexpr int PLAIN_TURN = 60;

class FieldContrastTest : public BattleStage {
protected:
    /// A starter tank of either side, in its own blue paint, stood at a point of the stage.
    TankArt& stand(Side side, Point at) {
        battle::TankViewSetup& setup = _setups.emplace_back();
        setup.scheme = std::make_shared<battle::TankScheme>(gameConfig().buildTankScheme(
            {{"base_ranger", 1, "default"}, {"cannon_trooper", 1, "default"}, {"hero_none", 1, "default"}}));
        setup.isTeammate = side == Side::Friend;
        const auto art = stage().addChild(make<TankArt>(setup));
        art->setPosition(at);
        art->pose({.cannonJoint = setup.scheme->baseScheme.joint}, -0.6);
        return *art;
    }

    /// The share of the pixels about a tank, its body included, that its halo turns plainly to a side's colour.
    static double turnedToward(Side side, const Bitmap& shot, const Bitmap& unlit, Point at) {
        int turned = 0;
        int all = 0;
        for (int y = static_cast<int>(at.y) - 70; y < static_cast<int>(at.y) + 14; ++y) {
            for (int x = static_cast<int>(at.x) - 90; x < static_cast<int>(at.x) + 90; ++x) {
                const Color lit = shot.colorAt(x, y);
                const Color bare = unlit.colorAt(x, y);
                const int redder = (redOf(lit) - redOf(bare)) - (greenOf(lit) - greenOf(bare));
                turned += (side == Side::Foe ? redder : -redder) > PLAIN_TURN ? 1 : 0;
                ++all;
            }
        }
        return static_cast<double>(turned) / all;
    }

    std::deque<battle::TankViewSetup> _setups;
    StageCamera _camera;
};

TEST_F(FieldContrastTest, ShowsEachSideInItsColourWhateverTheTanksPaint) {
    // The night sky of the arenas, and the dusk of the first ones.
    for (const Color sky : {0x1E1240u, 0x8A3A86u}) {
        SCOPED_TRACE(sky);
        stage().disposeChildren();
        _setups.clear();
        stage().addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, sky));
        const Point friendly{400, 360};
        const Point hostile{1200, 360};
        TankArt& friendArt = stand(Side::Friend, friendly);
        TankArt& foeArt = stand(Side::Foe, hostile);
        const Bitmap shot = _camera.capture();
        // The halo lies beneath the whole tank.
        friendArt.childAt(0)->setVisible(false);
        foeArt.childAt(0)->setVisible(false);
        const Bitmap unlit = _camera.capture();

        EXPECT_GT(turnedToward(Side::Friend, shot, unlit, friendly), 0.2);
        EXPECT_GT(turnedToward(Side::Foe, shot, unlit, hostile), 0.2);
        EXPECT_EQ(turnedToward(Side::Foe, shot, unlit, friendly), 0);
        EXPECT_EQ(turnedToward(Side::Friend, shot, unlit, hostile), 0);
    }
}

TEST_F(FieldContrastTest, TheAimsFaintestDotStandsOutFromTheSkyAndTheSun) {
    // The last of the dots of a shot's usual preview is the faintest.
    const double faintest = 0.1 + std::exp(-57.0 / 60);
    for (const Color sky : {0x19062Du, 0x8A3A86u, 0xF1D3A7u}) {
        SCOPED_TRACE(sky);
        stage().disposeChildren();
        stage().addChild(make<Quad>(DESIGN_WIDTH, DESIGN_HEIGHT, sky));
        const auto dot = stage().addChild(make<Image>(coreTexture("tracer_dot")));
        dot->alignPivot();
        dot->setPosition(DESIGN_CENTER);
        dot->setAlpha(faintest);
        const Bitmap shot = _camera.capture();

        const auto lightness = [](Color color) { return (redOf(color) * 3 + greenOf(color) * 6 + blueOf(color)) / 10; };
        int strongest = 0;
        const Rect area = dot->stageBounds();
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
                strongest = std::max(strongest, std::abs(lightness(shot.colorAt(x, y)) - lightness(sky)));
        }
        EXPECT_GT(strongest, 70);
    }
}

}  // namespace
}  // namespace brannoc
