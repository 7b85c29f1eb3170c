/*
 * Feeds two client-side predictions with server baselines and checks what is left after local
 * driving or aiming. In both, a baseline says how much the server has counted up to a moment, and
 * local use past that moment is taken off on top. A higher revision replaces the baseline, and a
 * new generation drops the local use recorded so far.
 */
#include <gtest/gtest.h>

#include "client/battle/controller/AimingTravelPrediction.h"
#include "client/battle/controller/MovementFuelPrediction.h"
#include "platform/core/Numbers.h"

namespace brannoc {
namespace {

TEST(MovementFuelPrediction, DrivesOnlyFromAKnownPositionAndUntilTheFuelIsGone) {
    MovementFuelPrediction fuel;
    ASSERT_TRUE(fuel.applyBaseline({.rawFuel = 3, .remainder = 0.5, .rate = 5, .revision = 1}));
    EXPECT_EQ(fuel.consumeSeconds(1), 0);

    EXPECT_TRUE(fuel.acceptPosition(0));
    EXPECT_FALSE(fuel.acceptPosition(0));
    // At rate 5 this costs 1 fuel and brings the driven time to 200 ms.
    EXPECT_DOUBLE_EQ(fuel.consumeSeconds(0.2), 0.2);

    // The server has counted half of that, and the rest is still taken off here.
    ASSERT_TRUE(fuel.applyBaseline({.processedMs = 100, .rawFuel = 2, .rate = 5, .revision = 2}));
    // 100 of the 200 ms are uncounted: 2 - 5 * 0.1 = 1.5, which lasts 1.5 / 5 = 0.3 s of the
    // second asked for next.
    EXPECT_DOUBLE_EQ(fuel.remainingFuel(), 1.5);
    EXPECT_DOUBLE_EQ(fuel.consumeSeconds(1), 0.3);
    EXPECT_FALSE(fuel.hasAvailableFuel());

    ASSERT_TRUE(fuel.applyBaseline({.generation = 1, .rate = 0, .revision = 3}));
    EXPECT_FALSE(fuel.ready());
    EXPECT_EQ(fuel.drivingMs(), 0);
    EXPECT_TRUE(fuel.hasAvailableFuel());
}

TEST(MovementFuelPrediction, RefusesStaleAndMalformedBaselines) {
    using Baseline = MovementFuelPrediction::Baseline;
    MovementFuelPrediction fuel;
    fuel.resetEpoch(4);
    ASSERT_TRUE(fuel.applyBaseline({2, 500, 10, 0.999, 1, 7}));

    // In order: an older generation, a repeated revision, counted time that runs backwards, a
    // remainder that is not below 1, negative fuel, and a rate that is not a number.
    for (const Baseline& refused :
         {Baseline{1, 500, 10, 0, 1, 8}, Baseline{2, 500, 10, 0, 1, 7}, Baseline{2, 499, 10, 0, 1, 8},
          Baseline{2, 500, 10, 1, 1, 8}, Baseline{2, 500, -1, 0, 1, 8}, Baseline{2, 500, 10, 0, NOT_A_NUMBER, 8}}) {
        EXPECT_FALSE(fuel.applyBaseline(refused));
    }
    fuel.resetEpoch(4);
    EXPECT_TRUE(fuel.known());
    // Resetting to the current epoch keeps the baseline unless the second argument forces it out.
    fuel.resetEpoch(4, true);
    EXPECT_FALSE(fuel.known());
}

TEST(AimingTravelPrediction, KeepsOnlyTheStepsThatTheServerHasNotCounted) {
    AimingTravelPrediction travel;
    EXPECT_FALSE(travel.applyBaseline({.amount = 100, .remaining = 101, .revision = 1}));
    ASSERT_TRUE(travel.applyBaseline({.amount = 100, .remaining = 100, .revision = 1}));
    travel.recordStep(100, 300, 30);
    EXPECT_EQ(travel.remaining(), 70);
    // The 70 left at 140 a second last half a second, less than the 2 asked for.
    EXPECT_EQ(travel.limitSeconds(2, 140), 0.5);

    ASSERT_TRUE(travel.applyBaseline({.amount = 100, .remaining = 80, .processedMs = 200, .revision = 2}));
    // The step ran from 100 to 300 ms and the server counted up to 200, so half of its 30 still
    // comes off: 80 - 15.
    EXPECT_EQ(travel.remaining(), 65);
    travel.recordStep(300, 400, 500);
    EXPECT_EQ(travel.remaining(), 0);

    ASSERT_TRUE(travel.applyBaseline({.amount = 100, .remaining = 60, .generation = 1, .revision = 3}));
    EXPECT_EQ(travel.remaining(), 60);
}

}  // namespace
}  // namespace brannoc
