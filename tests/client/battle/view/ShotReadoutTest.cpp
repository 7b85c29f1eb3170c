#include "client/battle/view/ShotReadout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "client/battle/view/BattleStage.h"
#include "client/battle/view/hud/StateIndicator.h"
#include "client/stage/Canvas.h"

namespace brannoc {
namespace {

TEST(ShotReadoutTest, AMissIsReadAlongTheLineToTheTarget) {
    struct Case {
        double shooterX, targetX, landedX, power;
        Miss miss;
        bool leftField = false;
    };
    for (const Case& c : {
             Case{300, 1200, 700, 0.5, Miss::Short},
             Case{300, 1200, 1440, 0.5, Miss::Long},
             Case{300, 1200, 1230, 0.5, Miss::Close},
             Case{300, 1200, 1170, 1, Miss::Close},
             // Short at full power: the target is out of reach from here.
             Case{300, 1200, 900, 1, Miss::OutOfReach},
             // Toward the left, and behind the shooter.
             Case{1200, 300, 700, 0.5, Miss::Short},
             Case{1200, 300, 160, 0.5, Miss::Long},
             Case{1200, 300, 1300, 0.5, Miss::Short},
             // Out through the side beyond a target that stands near it: it flew past, it did not come close.
             Case{380, 1410, 1440, 0.9, Miss::Long, true},
             Case{1200, 190, 160, 0.9, Miss::Long, true},
             Case{380, 1440, 1440, 0.9, Miss::Long, true},
             // Out through the side behind the shooter: not past the target.
             Case{380, 1410, 160, 0.5, Miss::Short, true},
         }) {
        EXPECT_EQ(readMiss(c.shooterX, c.targetX, c.landedX, c.power, c.leftField), c.miss)
            << c.shooterX << " to " << c.targetX << ", down at " << c.landedX << (c.leftField ? ", gone out" : "");
    }
}

class ShotWordsTest : public BattleStage {
protected:
    static auto words() {
        return std::ranges::count_if(stage().children(),
                                     [](const DisplayObject* each) { return each->name() == "shot_readout"; });
    }
};

// The pieces of volleys that meet at once, as a brawl's often do, meet side by side: one word tells of them all. A
// collision far from it, or one after it has gone, has a word of its own.
TEST_F(ShotWordsTest, CollisionsSideBySideAreToldOfOnce) {
    ShotReadout readout(stage());
    for (const Point at : {Point(600, 300), Point(600, 300), Point(660, 310), Point(720, 290), Point(560, 320)})
        readout.showCollision(at);
    EXPECT_EQ(words(), 1);
    readout.showCollision({1200, 300});
    EXPECT_EQ(words(), 2);
    advance(ShotReadout::WORD_SECONDS * 1000 + 1000);
    readout.showCollision({660, 310});
    EXPECT_EQ(words(), 1);
}

// Shots that meet high in the air are told of below the dial at the top of the screen, and below the time limit's rule
// while that shows, for the whole of the word's rise: over them neither could be read. One that meets lower is told of
// just above where it met.
TEST_F(ShotWordsTest, AWordStandsClearOfTheDialAbove) {
    struct Case {
        int screenWidth, screenHeight;
        double meetingY;
        std::optional<int> hardLimitSeconds;
    };
    for (const Case& c : {
             Case{1600, 720, 90, 54},
             Case{1600, 720, 40, std::nullopt},
             Case{1024, 768, 60, 54},
             Case{1600, 720, 420, 54},
         }) {
        stage().setScreenSize(c.screenWidth, c.screenHeight);
        const Ref<StateIndicator> dial = stage().addChild(make<StateIndicator>());
        dial->setPosition(DESIGN_CENTER.x, visibleCanvas().y + 30);
        dial->showState(battle::BattleState::Scoring);
        dial->showHardLimit(c.hardLimitSeconds);
        ShotReadout readout(stage());
        readout.keepBelow([&dial] { return dial->shownBottom(); });
        readout.showCollision({DESIGN_CENTER.x, c.meetingY});

        const auto* word = find("shot_readout");
        ASSERT_TRUE(word);
        const double dialBottom = *dial->shownBottom();
        const double startBottom = word->stageBounds().bottom();
        for (int step = 0; step < 4; ++step) {
            EXPECT_GE(word->stageBounds().y, dialBottom)
                << c.screenWidth << "x" << c.screenHeight << ", met at " << c.meetingY << ", " << step * 500 << " ms";
            advance(500);
        }
        if (c.meetingY > 300) {
            EXPECT_LT(startBottom, c.meetingY);
        }
        advance(ShotReadout::WORD_SECONDS * 1000 + 1000);
        ASSERT_FALSE(find("shot_readout"));
        dial->removeFromParent();
    }
}

}  // namespace
}  // namespace brannoc
