#include "client/manager/billing/PurchaseWords.h"
#include "platform/core/Json.h"
#include "protocol/Purchases.h"
#include "protocol/Shop.h"

#include <gtest/gtest.h>

namespace brannoc {

// The journal keeps an order as it was sent, so it is written with the keys, in the order, that stored journals hold.
TEST(PurchaseWordsTest, AnOrderIsWrittenAsTheJournalKeepsItAndReadsBack) {
    const PurchaseOrder order{.requestId = "17-ab",
                              .sku = "gems_small",
                              .provider = PAYMENT_PROVIDER_WALLET,
                              .purpose = PURPOSE_PIGGY_BANK,
                              .context = 9'000'000'000,
                              .priceCampaignId = "spring"};
    EXPECT_EQ(toJson(writeRequest(order)),
              R"({"key_client_request_id":"17-ab","key_shop_sku":"gems_small","key_payment_provider":"wallet",)"
              R"("key_payment_purpose":"mvp_piggy_bank","key_context_id":9000000000,)"
              R"("key_price_transition_campaign_id":"spring"})");
    EXPECT_EQ(readOrder(writeRequest(order)), order);

    PurchaseOrder unchanged = order;
    unchanged.priceCampaignId.reset();
    EXPECT_FALSE(writeRequest(unchanged).has(KEY_PRICE_TRANSITION_CAMPAIGN_ID));
    EXPECT_EQ(readOrder(writeRequest(unchanged)), unchanged);
    // A purchase that only the server knew has no order.
    EXPECT_EQ(readOrder(Value::object()), PurchaseOrder{});
}

// What the client does not know is left out of a request, as the server then reads it as empty.
TEST(PurchaseWordsTest, TheOtherRequestsLeaveOutWhatIsUnknown) {
    EXPECT_EQ(toJson(writeRequest(PurchasePayment{})), "{}");
    EXPECT_EQ(toJson(writeRequest(PurchasePayment{"t0", 2})),
              R"({"key_purchase_attempt_token":"t0","quoteRevision":2})");
    const Value withdrawal = writeRequest(PurchaseWithdrawal{.order = {.requestId = "17-ab"}});
    EXPECT_EQ(withdrawal[KEY_CLIENT_REQUEST_ID], "17-ab");
    EXPECT_FALSE(withdrawal.has(KEY_PURCHASE_ATTEMPT_TOKEN));
    EXPECT_EQ(toJson(writeRequest(PurchaseRecovery{40})), R"({"cursor":40})");
    EXPECT_EQ(toJson(writeRequest(PurchaseAcknowledgement{1'700'000'000'123})), R"({"eventId":1700000000123})");
}

}  // namespace brannoc
