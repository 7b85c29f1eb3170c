/*
 * Claims rewards as a signed-in player and compares the refusal texts, an empty one meaning that
 * the claim went through. The order of the claims matters, since a granted one changes how the
 * next is answered.
 */
#include "localserver/ServerFixture.h"
#include "protocol/ActionKeys.h"
#include "protocol/Common.h"
#include "protocol/DailyLogin.h"
#include "protocol/Loyalty.h"
#include "protocol/Player.h"
#include "protocol/PlayerStats.h"
#include "protocol/Progress.h"

namespace brannoc::localserver {
namespace {

using ProgressTest = ServerFixture;

TEST_F(ProgressTest, AMedalGiftNeedsItsMedalsAndAValidChoiceAndComesOnce) {
    ScriptedClient& ann = join("Ann", "medals=60");
    const auto claim = [&](int medal, int index) {
        return refusalOf(ann.call(REQ_CLAIM_MEDAL_PATH_REWARD, {{KEY_MEDAL, medal}, {KEY_INDEX, index}}));
    };
    EXPECT_EQ(claim(85, -1), "gift_not_reached");
    // Sixty medals are more than 11, yet the answer is the same as for 85, so having the medals is
    // not enough by itself.
    EXPECT_EQ(claim(11, -1), "gift_not_reached");
    EXPECT_NE(claim(10, -1), "");
    // Neither a missing choice nor one out of range uses the gift up: index 1 is still granted
    // after both.
    EXPECT_NE(claim(10, 2), "");
    EXPECT_EQ(claim(10, 1), "");
    EXPECT_EQ(claim(10, 0), "reward_already_claimed");
    EXPECT_EQ(ann.call(REQ_USER_MEDAL_PATH).getArray(KEY_MEDAL_PATH_REWARDS).size(), 2u);
}

TEST_F(ProgressTest, DailyRewardsComeOnceADay) {
    ScriptedClient& ann = join("Ann");
    const auto loginPrizes = [&] {
        return ann.call(REQ_RETENTION_REWARDS, {{KEY_PURPOSE, "claim"}}).getArray(KEY_PRIZE_ARRAY).size();
    };
    for (int day = 0; day < 2; ++day) {
        EXPECT_EQ(refusalOf(ann.call(REQ_DAILY_MISSIONS_REWARD)), "");
        EXPECT_EQ(refusalOf(ann.call(REQ_DAILY_MISSIONS_REWARD)), "reward_already_claimed");
        EXPECT_GT(loginPrizes(), 0u);
        EXPECT_EQ(loginPrizes(), 0u);
        command("clock 1d");
    }
}

TEST_F(ProgressTest, LoyaltyPaysOnlyWhatIsDueAndOnlyOnce) {
    ScriptedClient& ann = join("Ann", "gems=0");
    const auto claim = [&](const char* month, int gems) {
        return ann.call(REQ_MONTHLY_LOYALTY,
                        {{KEY_ACTION, "claim"}, {"rewardMonth", month}, {"expectedRewardGems", gems}});
    };
    // The claims fall at 0, 24 and 25 hours. The last pause then brings the clock to 31 days and 1
    // hour, where the same month has expired.
    for (const char* pause : {"1d", "1h", "30d"}) {
        ann.call(REQ_USER_STATS);
        EXPECT_EQ(refusalOf(claim("2027-01", 5)), "loyalty_not_eligible");
        command(std::string("clock ") + pause);
    }
    EXPECT_EQ(refusalOf(claim("2027-01", 10)), "loyalty_expired");
    EXPECT_EQ(refusalOf(claim("2027-02", 9999)), "loyalty_state_changed");
    // The repeat gets the first receipt again, and the balance of 10, up from 0, shows a single
    // payment.
    EXPECT_EQ(claim("2027-02", 10).getObject("receipt"), claim("2027-02", 10).getObject("receipt"));
    EXPECT_EQ(ann.call(REQ_USER_STATS).getInt(KEY_GEM), 10);
}

}  // namespace
}  // namespace brannoc::localserver
