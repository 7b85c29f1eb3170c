// The server killed twice over: inside each request that spends, and again inside the repeat that follows the
// restart, at every pair of points. Started again, it still holds the request once or not at all.

#include <gtest/gtest.h>

#include "localserver/SpendingLedger.h"

namespace brannoc::localserver {
namespace {

TEST(KilledServerSoak, KillsInsideTheRepeatsToo) {
    CrashingDisk disk;
    int kills = 0;
    for (const Spending& spending : spendingRequests()) {
        SCOPED_TRACE(spending.name);
        KillTrial trial(spending, disk);
        for (int first = 0; first <= trial.writes(); ++first) {
            for (int second = 0; second <= trial.writes(); ++second) {
                for (int third : {0, trial.writes()}) {
                    EXPECT_EQ(trial.killAt({first, second, third}), "")
                        << "killed after " << first << ", " << second << " and " << third << " of " << trial.writes()
                        << " writes";
                    kills += 3;
                }
            }
        }
    }
    std::cout << kills << " kills\n";
}

}  // namespace
}  // namespace brannoc::localserver
