/*
 * Checks how control numbers are given out per battle: where counting starts, how the server's
 * number moves it on, and where it stops.
 */
#include "client/server/battle/BattleControlSequence.h"

#include <gtest/gtest.h>

#include <limits>

namespace brannoc {
namespace {

TEST(BattleControlSequence, AFreshBattleCountsFromOneAndSurvivesANewScene) {
    BattleControlSequence sequence;
    sequence.begin("a", false);
    EXPECT_EQ(sequence.allocate("a"), 1);
    // Beginning the running battle again keeps its count, and the calls for "b" do not touch it.
    sequence.begin("a", true);
    sequence.observe("b", 50);
    sequence.clear("b");
    EXPECT_EQ(sequence.allocate("a"), 2);
    EXPECT_EQ(sequence.lastAllocated("b"), 0);
}

TEST(BattleControlSequence, AResumedBattleWaitsForTheServerAndNeverGoesBackOrWraps) {
    BattleControlSequence sequence;
    sequence.begin("a", true);
    sequence.observe("a", -1);
    // 0 means that no number can be given yet, since -1 told nothing usable.
    EXPECT_EQ(sequence.allocate("a"), 0);
    sequence.observe("a", 7);
    sequence.observe("a", 2);
    EXPECT_EQ(sequence.allocate("a"), 8);

    sequence.observe("a", std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(sequence.allocate("a"), std::numeric_limits<int>::max());
    // No int follows the maximum.
    EXPECT_FALSE(sequence.isReady("a"));
}

}  // namespace
}  // namespace brannoc
