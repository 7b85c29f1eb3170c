#include "platform/net/TypedObject.h"
#include "protocol/Common.h"
#include "protocol/PlayerStats.h"
#include "protocol/Progress.h"

#include <gtest/gtest.h>

namespace brannoc {

// The path lists each gift reached by its threshold and the name of its state, which the other end relies on; a state
// outside the names reads as not reached. A claim's option is -1 where the request names none.
TEST(MedalPathTest, ThePathAndAClaimAreWrittenAsTheWireHoldsThemAndReadBackWhole) {
    const std::vector<MedalPathReward> path{{10, MedalPathState::Claimed}, {40, MedalPathState::Reached}};
    const TypedObject answer = medalPathDocument(path);
    EXPECT_EQ(answer, (TypedObject{{KEY_MEDAL_PATH_REWARDS,
                                    TypedArray{TypedObject{{KEY_MEDAL, 10}, {KEY_MEDAL_PATH_STATE, "Claimed"}},
                                               TypedObject{{KEY_MEDAL, 40}, {KEY_MEDAL_PATH_STATE, "Reached"}}}}}));
    EXPECT_EQ(readMedalPath(answer), path);
    EXPECT_EQ(readMedalPath({{KEY_MEDAL_PATH_REWARDS,
                              TypedArray{TypedObject{{KEY_MEDAL, 70}, {KEY_MEDAL_PATH_STATE, "claimed"}}}}}),
              (std::vector<MedalPathReward>{{70, MedalPathState::NotReached}}));

    const MedalPathClaimRequest choice{.medal = 40, .index = 2};
    EXPECT_EQ(medalPathClaimRequest(choice), (TypedObject{{KEY_MEDAL, 40}, {KEY_INDEX, 2}}));
    EXPECT_EQ(readMedalPathClaimRequest(medalPathClaimRequest(choice)), choice);
    EXPECT_EQ(readMedalPathClaimRequest({{KEY_MEDAL, 40}}).index, -1);
}

}  // namespace brannoc
