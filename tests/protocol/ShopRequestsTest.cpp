#include "protocol/ActionKeys.h"
#include "protocol/Loyalty.h"
#include "protocol/PiggyBank.h"
#include "protocol/ReferralRequests.h"
#include "protocol/Shop.h"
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

// Only naming a referrer sends a device, and a claim sends its action alone.
TEST(ShopRequestsTest, AReferralRequestSendsOnlyWhatItHasAndReadsBackWhole) {
    const ReferralRequest naming{
        .action = ReferralAction::SetReferrer, .referrerPlayerTag = "#AB12", .deviceId = "phone"};
    EXPECT_EQ(layoutOf(referralRequestFields(naming)), "key_action:8 key_referrer_player_tag:8 key_device_id:8");
    EXPECT_EQ(readReferralRequest(referralRequestFields(naming)), naming);

    const ReferralRequest claim{.action = ReferralAction::ClaimReferredPlayers};
    EXPECT_EQ(layoutOf(referralRequestFields(claim)), "key_action:8");
    EXPECT_EQ(readReferralRequest(referralRequestFields(claim)), claim);
    // A device that is sent empty is still the device that the server checks.
    EXPECT_EQ(readReferralRequest(referralRequestFields({.deviceId = ""})).deviceId, "");
    EXPECT_EQ(readReferralRequest({{KEY_ACTION, "refer_everyone"}}).action, std::nullopt);
}

// The server writes the gems and the standing; its router adds the outcome and repeats the request's action.
TEST(ShopRequestsTest, AReferralAnswerKeepsItsWireAndTakesAStandingOnlyFromAnObject) {
    const ReferralAnswer granted{
        .grantedGems = 25,
        .standing = ReferralStanding{
            .canSetReferrer = false, .canClaimReferred = true, .playerTag = "#AB12", .progressText = "1/5"}};
    EXPECT_EQ(layoutOf(referralAnswerFields(granted)), "key_granted_gems:4 key_referral_state:16");
    TypedObject answer = referralAnswerFields(granted);
    answer.put(KEY_ACTION, wireName(ReferralAction::ClaimReferrer));
    ReferralAnswer heard = granted;
    heard.action = ReferralAction::ClaimReferrer;
    EXPECT_EQ(readReferralAnswer(answer), heard);

    EXPECT_EQ(layoutOf(referralAnswerFields({})), "key_granted_gems:4");
    EXPECT_EQ(readReferralAnswer({{KEY_REFERRAL_STATE, "open"}}), ReferralAnswer{});
}

// The shop's answer and a bank that an answer carries each lie under their one key, and read as nothing without it.
TEST(ShopRequestsTest, TheShopAndACarriedBankLieUnderTheirKeys) {
    const UserShop shop{.listsPages = true, .attention = true};
    EXPECT_EQ(layoutOf(userShopAnswerFields(shop)), "key_shop_config_data:16");
    const std::optional<UserShop> heard = readUserShopAnswer(userShopAnswerFields(shop));
    ASSERT_TRUE(heard.has_value());
    EXPECT_TRUE(heard->listsPages && heard->attention);
    EXPECT_EQ(readUserShopAnswer({}), std::nullopt);

    const MvpPiggyBankState bank{.enabled = true, .state = PiggyBankPhase::Filling, .bankId = 4, .currentCoins = 90};
    EXPECT_EQ(layoutOf(carriedPiggyBankFields(bank)), "key_mvp_piggy_bank:16");
    EXPECT_EQ(readCarriedPiggyBank(carriedPiggyBankFields(bank)), bank);
    EXPECT_EQ(readCarriedPiggyBank({{KEY_MVP_PIGGY_BANK, 3}}), std::nullopt);
}

}  // namespace
}  // namespace brannoc
