#include "platform/core/Json.h"
#include "platform/net/TypedObject.h"
#include "protocol/Account.h"
#include "protocol/PackKinds.h"
#include "protocol/Purchases.h"

#include <gtest/gtest.h>

namespace brannoc {

// The journal keeps an order as it was sent, so it is written with the keys, in the order, that stored journals hold.
TEST(PurchaseRequestsTest, AnOrderIsWrittenAsTheJournalKeepsItAndReadsBack) {
    const PurchaseOrder order{.requestId = "17-ab",
                              .sku = "gems_small",
                              .provider = PAYMENT_PROVIDER_WALLET,
                              .purpose = PURPOSE_PIGGY_BANK,
                              .context = 9'000'000'000,
                              .priceCampaignId = "spring"};
    EXPECT_EQ(toJson(purchaseRequestDocument(order)),
              R"({"key_client_request_id":"17-ab","key_shop_sku":"gems_small","key_payment_provider":"wallet",)"
              R"("key_payment_purpose":"mvp_piggy_bank","key_context_id":9000000000,)"
              R"("key_price_transition_campaign_id":"spring"})");
    EXPECT_EQ(readPurchaseOrder(purchaseRequestDocument(order)), order);

    PurchaseOrder unchanged = order;
    unchanged.priceCampaignId.reset();
    EXPECT_FALSE(purchaseRequestDocument(unchanged).has(KEY_PRICE_TRANSITION_CAMPAIGN_ID));
    EXPECT_EQ(readPurchaseOrder(purchaseRequestDocument(unchanged)), unchanged);
    // A purchase that only the server knew has no order, which a journal keeps as an empty document.
    EXPECT_EQ(readPurchaseOrder(Value::object()), PurchaseOrder{});
    EXPECT_EQ(readKeptPurchaseOrder(Value::object()), std::nullopt);
    EXPECT_EQ(readKeptPurchaseOrder(purchaseRequestDocument(order)), order);
}

// What the client does not know is left out of a request, and the server reads it back as nothing.
TEST(PurchaseRequestsTest, TheOtherRequestsLeaveOutWhatIsUnknownAndReadBack) {
    EXPECT_EQ(toJson(purchaseRequestDocument(PurchasePayment{})), "{}");
    EXPECT_EQ(readPurchasePayment(Value::object()), PurchasePayment{});
    const PurchasePayment payment{"t0", 2};
    EXPECT_EQ(toJson(purchaseRequestDocument(payment)), R"({"key_purchase_attempt_token":"t0","quoteRevision":2})");
    EXPECT_EQ(readPurchasePayment(purchaseRequestDocument(payment)), payment);

    const PurchaseWithdrawal withdrawal{.order = {.requestId = "17-ab", .sku = "coins_1"}};
    const Value written = purchaseRequestDocument(withdrawal);
    EXPECT_EQ(written[KEY_CLIENT_REQUEST_ID], "17-ab");
    EXPECT_FALSE(written.has(KEY_PURCHASE_ATTEMPT_TOKEN));
    EXPECT_EQ(readPurchaseWithdrawal(written), withdrawal);
    const PurchaseWithdrawal withToken{.order = withdrawal.order, .token = "t0"};
    EXPECT_EQ(readPurchaseWithdrawal(purchaseRequestDocument(withToken)), withToken);

    EXPECT_EQ(toJson(purchaseRequestDocument(PurchaseRecovery{40})), R"({"cursor":40})");
    EXPECT_EQ(readPurchaseRecovery(purchaseRequestDocument(PurchaseRecovery{40})), PurchaseRecovery{40});
    const PurchaseAcknowledgement acknowledgement{1'700'000'000'123};
    EXPECT_EQ(toJson(purchaseRequestDocument(acknowledgement)), R"({"eventId":1700000000123})");
    EXPECT_EQ(readPurchaseAcknowledgement(purchaseRequestDocument(acknowledgement)), acknowledgement);
}

// A step goes first and the device last, around the fields of the record's document that hold a value, each under the
// wire type that the server has always read; the record tells the step, by which the server reads the record back, and
// nothing for one outside the set.
TEST(PurchaseRequestsTest, AStepsRequestNamesItsStepAroundItsFieldsAndTheDevice) {
    const PurchaseOrder order{.requestId = "17-ab", .sku = "gems_small", .provider = "wallet", .purpose = "shop"};
    TypedObject ordered{{KEY_PURCHASE_STEP, "prepare"},
                        {KEY_CLIENT_REQUEST_ID, "17-ab"},
                        {KEY_SHOP_SKU, "gems_small"},
                        {KEY_PAYMENT_PROVIDER, "wallet"},
                        {KEY_PAYMENT_PURPOSE, "shop"}};
    ordered.putLong(KEY_CONTEXT_ID, 0);
    TypedObject paid{{KEY_PURCHASE_STEP, "start"}, {KEY_PURCHASE_ATTEMPT_TOKEN, "t0"}};
    paid.putLong(KEY_QUOTE_REVISION, 2);
    TypedObject withdrawn = TypedObject(ordered).put(KEY_PURCHASE_STEP, "abandon");
    withdrawn.put(KEY_PURCHASE_ATTEMPT_TOKEN, "t0");
    const struct {
        PurchaseRequest request;
        TypedObject wire;
    } cases[] = {
        {order, ordered},
        {PurchasePayment{.token = "t0", .quoteRevision = 2}, paid},
        {PurchasePayment{}, {{KEY_PURCHASE_STEP, "start"}}},
        {PurchaseWithdrawal{order, "t0"}, withdrawn},
        {PurchaseRecovery{40}, TypedObject{{KEY_PURCHASE_STEP, "recover"}}.putLong(KEY_CURSOR, 40)},
        {PurchaseAcknowledgement{7}, TypedObject{{KEY_PURCHASE_STEP, "ack"}}.putLong(KEY_EVENT_ID, 7)},
    };
    for (const auto& [request, wire] : cases) {
        const TypedObject written = purchaseRequestParams(request, "phone");
        EXPECT_EQ(written, TypedObject(wire).put(KEY_DEVICE_ID, "phone")) << toJson(written.toValue());
        EXPECT_EQ(readPurchaseStep(written.toValue()), purchaseStepOf(request));
        EXPECT_EQ(readPurchaseRequest(written), request) << toJson(written.toValue());
    }
    EXPECT_EQ(readPurchaseStep(Value::object({{KEY_PURCHASE_STEP, "refund"}})), std::nullopt);
    EXPECT_EQ(readPurchaseStep(Value::object()), std::nullopt);
    // No request names the server's own word on a purchase, nor a step outside the set.
    for (const TypedObject& unknown : {TypedObject{{KEY_PURCHASE_STEP, "update"}},
                                       TypedObject{{KEY_PURCHASE_STEP, "refund"}, {KEY_CURSOR, 40}}, TypedObject{}})
        EXPECT_EQ(readPurchaseRequest(unknown), std::nullopt) << toJson(unknown.toValue());
}

}  // namespace brannoc
