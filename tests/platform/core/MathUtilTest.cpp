/*
 * Checks the rounding, wrapping, angle and random helpers, and the easing curves, against exact or
 * nearly exact numbers. Each test stands alone, with inputs at ties, limits and wrap points.
 */
#include "platform/core/MathUtil.h"

#include "platform/core/CubicBezier.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <limits>

namespace brannoc {

TEST(MathUtil, RoundsTheFloatingPointProductWithTiesUp) {
    // In doubles 1.005 * 100 is just under 100.5 and rounds to 100, while 2.675 * 100 comes out as
    // 267.5 and goes up to 268.
    EXPECT_EQ(MathUtil::round(1.005, 2), 1);
    EXPECT_EQ(MathUtil::round(2.675, 2), 2.68);
    EXPECT_EQ(MathUtil::round(-2.5, 0), -2);
    // Decimals shrink as the value grows: two below 10, one below 100, then none. The test is on
    // the signed value, so -12.346 counts as below 10 and keeps two.
    for (const auto& [value, shown] :
         {std::pair{9.876, 9.88}, {45.67, 45.7}, {123.4, 123}, {7, 7}, {-12.346, -12.35}}) {
        EXPECT_EQ(MathUtil::roundProp(value), shown);
    }
    EXPECT_EQ(MathUtil::getDecimalPlaces(0.25), 2);
}

TEST(MathUtil, HealthIsCutToASigned32BitWhole) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [value, health] : {std::pair{99.9, 99},
                                        {-3.7, -3},
                                        {0x1p32 + 5.5, 5},
                                        {0x1p31, INT32_MIN},
                                        {-0x1p31 - 1, INT32_MAX},
                                        {NOT_A_NUMBER, 0},
                                        {inf, 0},
                                        {-inf, 0}}) {
        EXPECT_EQ(MathUtil::serverHealthInt(value), health) << value;
    }
}

TEST(MathUtil, ArcsMayWrapPastZero) {
    // The arc from 5.5 to 0.5 runs through zero, and -0.1 stands for the same angle as about 6.18.
    // With its ends swapped the arc covers the other side, where 3 lies.
    for (const double inside : {6.0, 0.2, -0.1})
        EXPECT_TRUE(MathUtil::isAngleBetween(inside, 5.5, 0.5));
    EXPECT_FALSE(MathUtil::isAngleBetween(3, 5.5, 0.5));
    EXPECT_TRUE(MathUtil::isAngleBetween(3, 0.5, 5.5));
}

TEST(MathUtil, RandomIntegersStayWithinTheirBounds) {
    const TestRuntime game;
    std::set<int> drawn;
    std::set<int> negative;
    for (int i = 0; i < 200; ++i) {
        // The bounds may come in either order and both can be drawn.
        drawn.insert(MathUtil::randomInt(6, 1));
        negative.insert(MathUtil::randomInt(-3, -1));
        EXPECT_GE(MathUtil::randomInt(), 0);
    }
    EXPECT_EQ(drawn, (std::set{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(negative, (std::set{-3, -2, -1}));
}

TEST(CubicBezier, GivesTheTunedCurves) {
    EXPECT_NEAR(curves::SMOOTH_OUT.ratio(0.5), 0.8392, 1e-4);
    EXPECT_NEAR(curves::SMOOTH_IN.ratio(0.5), 0.2340, 1e-4);
    EXPECT_NEAR(curves::SHARP_OUT.ratio(0.25), 0.6496, 1e-4);
    EXPECT_NEAR(curves::STRONG_IN.ratio(0.75), 0.3511, 1e-4);
    EXPECT_NEAR(curves::SHARP_OUT.ratio(0.001), 0.0098, 5e-4);
    // Control points on the diagonal make a straight line, which must return its input exactly.
    EXPECT_EQ(CubicBezier(0.3, 0.3, 0.7, 0.7).ratio(0.4), 0.4);
    // The horizontal positions are clamped to 0 and 1, here 1.2 to 1 and -0.5 to 0.
    EXPECT_EQ(CubicBezier(1.2, 0, -0.5, 1), CubicBezier(1, 0, 0, 1));
}

}  // namespace brannoc
