// A few seeded battles of each mode, in which the client must agree with the server after every turn.

#include <gtest/gtest.h>

#include "client/battle/SeededBattle.h"

namespace brannoc::drive {
namespace {

TEST(SeededBattles, ClientAndServerAgreeAfterEveryTurnInEveryMode) {
    constexpr std::uint64_t BATTLES = 12;
    for (std::uint64_t seed = 1; seed <= BATTLES; ++seed) {
        const SeededBattle battle = playSeededBattle(seed);
        EXPECT_EQ(battle.failure, "") << "seed " << seed << ", " << battle.mode;
        EXPECT_GT(battle.turns, 0) << "seed " << seed << ", " << battle.mode;
    }
}

}  // namespace
}  // namespace brannoc::drive
