#include "protocol/ActionKeys.h"
#include "protocol/Loyalty.h"
#include "support/WireLayout.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

// A claim names its month and the gems that the player was shown; a look at the state sends neither.
TEST(ShopRequestsTest, ALoyaltyRequestSendsOnlyWhatItHasAndReadsBackWhole) {
    const LoyaltyRequest claim{
        .action = LoyaltyAction::Claim, .clientRequestId = "r1", .rewardMonth = "2027-01", .expectedRewardGems = 40};
    EXPECT_EQ(layoutOf(loyaltyRequestFields(claim)),
              "key_action:8 clientRequestId:8 rewardMonth:8 expectedRewardGems:4");
    EXPECT_EQ(readLoyaltyRequest(loyaltyRequestFields(claim)), claim);

    const LoyaltyRequest look{.clientRequestId = "r2"};
    EXPECT_EQ(layoutOf(loyaltyRequestFields(look)), "key_action:8 clientRequestId:8");
    EXPECT_EQ(readLoyaltyRequest(loyaltyRequestFields(look)), look);
    // A claim of no gems is still sent as one, and an action outside the table only looks.
    EXPECT_EQ(layoutOf(loyaltyRequestFields({.expectedRewardGems = 0})),
              "key_action:8 clientRequestId:8 expectedRewardGems:4");
    EXPECT_EQ(readLoyaltyRequest({{KEY_ACTION, "spend"}}).action, LoyaltyAction::Get);
}

}  // namespace
}  // namespace brannoc
