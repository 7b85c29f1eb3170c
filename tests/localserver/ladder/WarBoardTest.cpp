/*
 * Checks on a board of two clans how strikes wear a sector down and which sectors a clan may aim
 * at.
 */
#include "localserver/ladder/WarBoard.h"

#include <gtest/gtest.h>

namespace brannoc::localserver {

TEST(WarBoardTest, LandIsTakenFromItsBorderAndALandlessClanMustWinBackItsHome) {
    WarBoard board;
    board.seat(1, "Ours");
    board.seat(2, "Theirs");
    EXPECT_EQ(board.ownedBy(1), 7);
    EXPECT_EQ(board.legalTargets(1).size(), 19U);

    const int target = board.autoTarget(1);
    // Damage stays between strikes: the first 60 does not take the sector, the second does, and 7
    // sectors become 8.
    EXPECT_FALSE(board.strike(1, target, 60));
    EXPECT_EQ(board.autoTarget(1), target);
    EXPECT_TRUE(board.strike(1, target, 60));
    EXPECT_EQ(board.ownedBy(1), 8);
    EXPECT_EQ(board.ranking().front().clan, 1);

    // Hands all of clan 2's land to clan 1, which leaves clan 2 locked with its home as the sole
    // target.
    std::replace(board.owners.begin(), board.owners.end(), 2, 1);
    EXPECT_TRUE(board.isLocked(2));
    EXPECT_EQ(board.legalTargets(2), std::vector{board.find(2)->home});
}

}  // namespace brannoc::localserver
