#include "localserver/battle/DamageCredit.h"

#include <gtest/gtest.h>

namespace brannoc::localserver {
namespace {

using Hit = battle::ShootingOutcome::Damage;

Hit hit(int attacker, int target, double amount) {
    return {.playerID = attacker, .targetID = target, .isTank = true, .amount = amount};
}

TEST(DamageCredit, AHitCountsForNoMoreThanItsTargetHadLeft) {
    struct Case {
        const char* what;
        std::vector<Hit> hits;
        std::vector<double> credits;
    };
    const Case cases[] = {
        {"a shot that finishes a tank", {hit(1, 2, 150)}, {40}},
        {"hits in turn share what is left", {hit(1, 2, 30), hit(3, 2, 30), hit(1, 2, 30)}, {30, 10, 0}},
        {"healing gives more to take", {hit(1, 2, 30), hit(2, 2, -20), hit(1, 2, 50)}, {30, -20, 30}},
        {"each target has its own health", {hit(1, 2, 60), hit(2, 1, 60)}, {40, 60}},
        {"a turret is not capped", {hit(1, 7, 500)}, {500}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(creditedDamage(test.hits, {{1, 100}, {2, 40}}), test.credits) << test.what;
}

}  // namespace
}  // namespace brannoc::localserver
