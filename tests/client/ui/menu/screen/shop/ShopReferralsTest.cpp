/*
 * Taps a referrer pack that can be claimed, takes the request this sends, and answers it without
 * an action, so that the kind reported as claimed has to come from the request.
 */
#include "client/server/HubFixture.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/ui/menu/screen/shop/ShopReferrals.h"
#include "platform/core/Json.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/PackListing.h"
#include "protocol/Referrals.h"

namespace brannoc {
namespace {

using ShopReferralsTest = HubFixture;
using Kind = ShopPackage::Kind;

// An answer that does not name its action is taken for the one asked for.
TEST_F(ShopReferralsTest, AnAnswerWithoutItsActionAnswersTheRequestSent) {
    const Ref<ShopReferrals> referrals = make<ShopReferrals>();
    std::vector<Kind> claimed;
    watcher.listen(*referrals, ShopReferrals::CLAIMED, [&](Kind kind) { claimed.push_back(kind); });
    const ShopPackage referrer = ShopPackage::read(readPackListing(
        parseJson(R"({"sku": "referrer", "slotType": "referrer", "state": {"canClaimReferrer": true}})")));
    // The tap has to come before the answer, because the action sent here is what the answer is
    // matched with.
    referrals->onTap(referrer, *make<Sprite>());
    const std::vector<TypedObject> sent = takeRequests(REQ_SHOP_REFERRAL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].getString(KEY_ACTION), wireName(ReferralAction::ClaimReferrer));

    // The answer carries success and the gems alone; nothing in it tells a referrer's claim from
    // another one.
    respond(CMD_SHOP_REFERRAL, {{KEY_SUCCESS, true}, {KEY_GRANTED_GEMS, 25}});
    EXPECT_EQ(claimed, std::vector{Kind::Referrer});
}

}  // namespace
}  // namespace brannoc
