// Whole battles between bots, without a server. They are seeded, so the figures move only with the rules or the data.

#include "localserver/battle/BalanceFixture.h"

#include <algorithm>

namespace brannoc::localserver {
namespace {

class Balance : public BotBalance {};

TEST_F(Balance, ANewcomerCanWinAndAnIdlePlayerLoses) {
    const Record clumsy = play(20, [&] { return against(starter({.skill = 0.3})); });
    RecordProperty("newcomerWins", concat(clumsy.winShare));
    EXPECT_GT(clumsy.winShare, 0.5);
    EXPECT_GT(clumsy.minutes, 2);
    EXPECT_LT(clumsy.minutes, 5);

    const Record idle = play(10, [&] { return against(starter({.drives = false, .shoots = false})); });
    EXPECT_EQ(idle.winShare, 0);
    EXPECT_LT(idle.turns, 13) << "it would outlast the time limit";
}

TEST_F(Balance, MastersBeatNovicesAndStillNeedMinutesForEachOther) {
    const Record uneven = play(10, [&] {
        BattlePlan plan = against(veteran(5000));
        plan.teams[1][0].bot->skill = 0;
        return plan;
    });
    EXPECT_GT(uneven.winShare, 0.75);
    EXPECT_GT(play(10, [&] { return against(veteran(5000)); }).minutes, 2);
}

}  // namespace
}  // namespace brannoc::localserver
