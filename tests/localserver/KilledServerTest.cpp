// The server killed in the middle of each request that spends: started again, it holds the request whole or not at
// all, and a repeat pays once.

#include <gtest/gtest.h>

#include "localserver/SpendingLedger.h"

namespace brannoc::localserver {
namespace {

TEST(KilledServer, EveryKillInsideASpendingLeavesItWholeOrUndone) {
    CrashingDisk disk;
    for (const Spending& spending : spendingRequests()) {
        SCOPED_TRACE(spending.name);
        KillTrial trial(spending, disk);
        ASSERT_GT(trial.writes(), 0);
        for (int landed = 0; landed <= trial.writes(); ++landed)
            EXPECT_EQ(trial.killAt({landed}), "") << "killed after " << landed << " of " << trial.writes() << " writes";
    }
}

}  // namespace
}  // namespace brannoc::localserver
