/*
 * Feeds lists of hits and the tanks' starting health to creditedDamage and compares the credit of
 * each hit, in order. Each test runs a table of cases against one health map of its own.
 */
#include "localserver/battle/DamageCredit.h"

#include <gtest/gtest.h>

namespace brannoc::localserver {
namespace {

using Hit = battle::ShootingOutcome::Damage;

Hit hit(int attacker, int target, double amount) {
    return {.playerID = attacker, .targetID = target, .isTank = true, .amount = amount};
}

struct Case {
    const char* what;
    std::vector<Hit> hits;
    std::vector<double> credits;
};

TEST(DamageCredit, AHitCountsForNoMoreThanItsTargetHadLeft) {
    // Tank 2 has 40 left after no hits, so a heal of 20 after a hit of 30 leaves 30, which caps
    // the next 50. Target 7 has no entry in the health map.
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

// The health bar shows health rounded up; a tank's damage must add up to what its enemy's bar was seen to lose.
TEST(DamageCredit, FractionalHitsCountTheWholePointsTheHealthBarLost) {
    // 530 less 519.6 is 10.4, shown as 11, so the bar lost 519 and the last hit can take 11. Tank
    // 1 goes from 99.6 to 99.3, both shown as 100, then to 98.8, shown as 99.
    const Case cases[] = {
        {"a graze that shows as 2 counts 2", {hit(1, 2, 2.6)}, {2}},
        {"grazes that show nothing until together", {hit(1, 2, 2.6), hit(1, 2, 0.3), hit(1, 2, 0.3)}, {2, 0, 1}},
        {"the finishing shot takes what the bar still showed", {hit(1, 2, 519.6), hit(3, 2, 50)}, {519, 11}},
        {"a tank starting between whole points", {hit(2, 1, 0.3), hit(2, 1, 0.5)}, {0, 1}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(creditedDamage(test.hits, {{1, 99.6}, {2, 530}}), test.credits) << test.what;
}

}  // namespace
}  // namespace brannoc::localserver
