#include "client/battle/view/ShotReadout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

TEST(ShotReadoutTest, AMissIsReadAlongTheLineToTheTarget) {
    struct Case {
        double shooterX, targetX, landedX, power;
        Miss miss;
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
         }) {
        EXPECT_EQ(readMiss(c.shooterX, c.targetX, c.landedX, c.power), c.miss)
            << c.shooterX << " to " << c.targetX << ", down at " << c.landedX;
    }
}

}  // namespace
}  // namespace brannoc
