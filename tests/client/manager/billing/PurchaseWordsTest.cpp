#include "client/manager/billing/PurchaseWords.h"
#include "platform/core/Json.h"
#include "protocol/Shop.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {

// The names are those that stored purchases and the other end already speak, so they are pinned here one by one.
TEST(PurchaseWordsTest, EveryValueHasOneWireNameThatReadsBack) {
    expectWireNames<PurchaseStep>({{PurchaseStep::Prepare, "prepare"},
                                   {PurchaseStep::Start, "start"},
                                   {PurchaseStep::Abandon, "abandon"},
                                   {PurchaseStep::Recover, "recover"},
                                   {PurchaseStep::Ack, "ack"},
                                   {PurchaseStep::Update, "update"}});
    expectWireNames<PurchaseStatus>({{PurchaseStatus::Created, "created"},
                                     {PurchaseStatus::Pending, "pending"},
                                     {PurchaseStatus::OnHold, "on_hold"},
                                     {PurchaseStatus::Completed, "completed"},
                                     {PurchaseStatus::Canceled, "canceled"},
                                     {PurchaseStatus::Expired, "expired"},
                                     {PurchaseStatus::Failed, "failed"}});
    expectWireNames<LaunchState>({{LaunchState::NotStarted, "not_started"}, {LaunchState::Launched, "launched"}});
    expectWireNames<PaymentState>({{PaymentState::AwaitingEvidence, "awaiting_evidence"},
                                   {PaymentState::Verified, "verified"},
                                   {PaymentState::DefinitivelyUnpaid, "definitively_unpaid"}});
    expectWireNames<FulfillmentState>({{FulfillmentState::NotStarted, "not_started"},
                                       {FulfillmentState::Pending, "pending"},
                                       {FulfillmentState::NeedsResolution, "needs_resolution"},
                                       {FulfillmentState::Granted, "granted"}});
}

TEST(PurchaseWordsTest, AStatedPurchaseReadsAsItsValues) {
    const Value purchase = Value::object({{KEY_PURCHASE_STEP, "start"},
                                          {KEY_STATUS, "on_hold"},
                                          {KEY_LAUNCH_STATE, "launched"},
                                          {KEY_PAYMENT_STATE, "verified"},
                                          {KEY_FULFILLMENT_STATE, "needs_resolution"}});
    EXPECT_EQ(stepOf(purchase), PurchaseStep::Start);
    EXPECT_EQ(statusOf(purchase), PurchaseStatus::OnHold);
    EXPECT_EQ(launchStateOf(purchase), LaunchState::Launched);
    EXPECT_EQ(paymentStateOf(purchase), PaymentState::Verified);
    EXPECT_EQ(fulfillmentStateOf(purchase), FulfillmentState::NeedsResolution);
}

// A name that the table lacks, in another case or of another type, or none at all, equals no value: the purchase is
// then handled as one in an unknown state, as it always was.
TEST(PurchaseWordsTest, AnUnknownOrMissingNameEqualsNoValue) {
    for (const Value& status :
         {Value("Completed"), Value(" completed"), Value(3), Value(true), Value(nullptr), Value()}) {
        const Value purchase = Value::object({{KEY_STATUS, status}});
        EXPECT_EQ(statusOf(purchase), std::nullopt) << toJson(purchase);
        for (const PurchaseStatus value : allWireValues<PurchaseStatus>())
            EXPECT_NE(statusOf(purchase), value);
    }
    EXPECT_EQ(stepOf(Value::object({{KEY_PURCHASE_STEP, "refund"}})), std::nullopt);
    EXPECT_EQ(fromWireName<FulfillmentState>(""), std::nullopt);
}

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
