/*
 * Samples the aim shown for a bot at given times and compares it with the true aim. A bot is begun
 * with a turn, a state, a cutoff and a settle lead, may be taken over by a final decision, and is
 * then sampled.
 */
#include "client/battle/view/BotAimPresentation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brannoc {
namespace {

using battle::BattleState;

constexpr double AIM = -1;
constexpr int CUTOFF = 9000;
constexpr int SETTLE_LEAD = 500;

TEST(BotAimPresentation, SomeBotsFeintSmoothlyAndAllSettleBeforeTheCutoff) {
    int feinting = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        BotAimPresentation bot(seed * 104729);
        bot.begin({1, BattleState::Aiming, CUTOFF, SETTLE_LEAD}, 0, AIM);
        double shown = AIM;
        double widest = 0;
        for (int now = 0; now < CUTOFF; now += 16) {
            // Samples 16 ms apart must differ by less than 0.1, so a feint never jumps.
            const double before = std::exchange(shown, bot.sample(now, AIM));
            ASSERT_LT(std::abs(shown - before), 0.1) << seed;
            widest = std::max(widest, std::abs(shown - AIM));
        }
        EXPECT_EQ(shown, AIM);
        EXPECT_LT(widest, 0.5);
        feinting += widest > 0;
        bot.sample(CUTOFF, AIM);
        EXPECT_FALSE(bot.enabled());
    }
    // About 60 of the 200 seeds feint, give or take 25.
    EXPECT_NEAR(feinting, 60, 25);
}

TEST(BotAimPresentation, TheFirstFinalDecisionOfATurnHolds) {
    BotAimPresentation bot(7);
    bot.begin({1, BattleState::Moving, CUTOFF, SETTLE_LEAD}, 0, AIM);
    bot.takeOver(0, {.targetAngle = -2, .durationMs = 400});
    // This later decision is ignored: at 1000 ms the aim is -2, not -0.5.
    bot.takeOver(100, {.targetAngle = -0.5, .durationMs = 400});
    EXPECT_DOUBLE_EQ(bot.sample(1000, AIM), -2);

    bot.begin({1, BattleState::Aiming, CUTOFF, SETTLE_LEAD}, 1000, AIM);
    bot.takeOver(1000, {.targetAngle = -2});
    EXPECT_DOUBLE_EQ(bot.sample(2000, AIM), -2) << "repeated in the next state";

    // The doubled cutoff is not taken up, so sampling at 9000 gives the plain aim.
    bot.begin({1, BattleState::Aiming, CUTOFF * 2, SETTLE_LEAD}, 2000, AIM);
    EXPECT_EQ(bot.sample(CUTOFF, AIM), AIM) << "a cutoff never moves later";
}

}  // namespace
}  // namespace brannoc
