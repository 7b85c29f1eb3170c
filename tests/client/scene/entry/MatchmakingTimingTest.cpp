/*
 * Checks getWaitRange against a table of medal counts, from a negative one up to 20'000.
 */
#include "client/scene/entry/MatchmakingTiming.h"

#include <gtest/gtest.h>

namespace brannoc::MatchmakingTiming {
namespace {

TEST(MatchmakingTiming, TheWaitGrowsWithTheMedals) {
    const std::pair<int, WaitRange> cases[] = {{-5, {2, 5}},     {1000, {5, 14}},  {3000, {11, 33}},
                                               {4500, {16, 48}}, {6000, {21, 62}}, {20'000, {30, 90}}};
    for (const auto& [medals, range] : cases)
        EXPECT_EQ(getWaitRange(medals), range) << medals;
    // With the second argument set, 9000 medals wait no longer than -5 do without it.
    EXPECT_EQ(getWaitRange(9000, true), (WaitRange{2, 5}));
}

}  // namespace
}  // namespace brannoc::MatchmakingTiming
