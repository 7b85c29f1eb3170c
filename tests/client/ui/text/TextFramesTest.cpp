/*
 * Pins down the lists of frames that lead from one text to another, by letters and by numbers,
 * without a box or a clock.
 */
#include "client/ui/text/TextFrames.h"

#include <gmock/gmock.h>

namespace brannoc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TextFramesTest, MorphsACharacterAtATime) {
    EXPECT_THAT(morphingFrames("abc", "wxyz"), ElementsAre("wbc", "wxc", "wxy", "wxyz"));
    EXPECT_THAT(morphingFrames("abcdef", "xy"), ElementsAre("xbcde", "xycd"));
    // Direction marks are dropped, and the emoji counts as one character although it takes four
    // bytes.
    EXPECT_THAT(morphingFrames("", "\u200Fa\U0001F600\u200E"), ElementsAre("a", "a\U0001F600"));
    EXPECT_THAT(morphingFrames("abc", ""), IsEmpty());
}

TEST(TextFramesTest, CountsInTenStepsWithHalvesAwayFromZero) {
    // A step is half a unit: -0.5 gives -1, -1 stays, -1.5 gives -2.
    EXPECT_THAT(countingFrames("", "-5"), ElementsAre("-1", "-1", "-2", "-2", "-3", "-3", "-4", "-4", "-5", "-5"));
    EXPECT_THAT(countingFrames("1,000", "5"), IsEmpty());
}

}  // namespace
}  // namespace brannoc
