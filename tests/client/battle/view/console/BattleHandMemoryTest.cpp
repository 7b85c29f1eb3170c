/*
 * Checks what a memory, told which card was played on which turn, concludes about the cards that
 * may still be in hand and the energy that is left.
 */
#include "client/battle/view/console/BattleHandMemory.h"

#include <gtest/gtest.h>

#include "platform/core/Text.h"

namespace brannoc {
namespace {

TEST(BattleHandMemoryTest, InfersTheHandFromThePlays) {
    struct Case {
        /// One for each turn: a card, '-' for no card, or ' ' for a turn that passed unseen.
        std::string plays;
        std::string possible;
        bool exact;
    };
    // Four of the six cards are in hand and two are out. After "AB" those two are A and B, so the
    // rest is exact; a third play brings A back. In "A B" the unseen turn may have returned A
    // already, so it counts as possible.
    const Case cases[] = {
        {"A", "BCDEF", false},   {"AB", "CDEF", true},    {"ABC", "ADEF", true},      {"A-B", "CDEF", true},
        {"A B", "ACDEF", false}, {"ABA", "BCDEF", false}, {"ABXC", "ABCDEFX", false},
    };
    for (const Case& each : cases) {
        BattleHandMemory memory(4, {"F", "E", "D", "C", "B", "A"});
        int turn = 0;
        for (const char play : each.plays) {
            ++turn;
            if (play != ' ')
                memory.observeShot(play == '-' ? "none" : concat(play), turn);
        }
        EXPECT_EQ(join(memory.weapons(), ""), each.possible) << each.plays;
        EXPECT_EQ(memory.exact(), each.exact) << each.plays;
    }
}

TEST(BattleHandMemoryTest, FollowsTheEnergyOnceItIsKnown) {
    BattleHandMemory memory(4, {"A", "B"});
    memory.beginTurn(2);
    EXPECT_FALSE(memory.energy());
    memory.syncEnergy(5);
    memory.beginTurn(4);
    memory.observeShot("A", 4, 4);
    // A second shot in the same turn costs nothing more. Turns 3 and 4 bring 3 each, so 5 + 6 - 4
    // = 7.
    memory.observeShot("B", 4, 4);
    EXPECT_EQ(memory.energy(), 7);
    // Without beginTurn(5) no energy is added, and 7 less 9 stops at 0.
    memory.observeShot("B", 5, 9);
    EXPECT_EQ(memory.energy(), 0);
}

}  // namespace
}  // namespace brannoc
