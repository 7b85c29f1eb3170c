#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/net/TypedObject.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/PackKinds.h"
#include "protocol/PiggyBank.h"
#include "protocol/Purchases.h"
#include "support/WireNameChecks.h"

#include <gtest/gtest.h>

namespace brannoc {

namespace {

PurchaseSummary paidSummary() {
    return {.requestId = "17-ab",
            .token = "t0",
            .provider = "wallet",
            .sku = "coins_1",
            .owner = 9,
            .status = PurchaseStatus::Completed,
            .launch = LaunchState::Launched,
            .payment = PaymentState::Verified,
            .fulfillment = FulfillmentState::Granted,
            .supportCode = "P70"};
}

std::string rewritten(const std::string& json) {
    return toJson(purchaseAnswerDocument(readPurchaseAnswer(parseJson(json))));
}

}  // namespace

// The names are those that stored purchases and the other end already speak, so they are pinned here one by one.
TEST(PurchaseAnswersTest, EveryValueHasOneWireNameThatReadsBack) {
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
    // The server refuses with these, and the coordinator and the failure's words tell them apart.
    expectWireNames<PurchaseRefusal>({{PurchaseRefusal::Invalid, "invalid_purchase_request"},
                                      {PurchaseRefusal::UnknownStep, "unknown_purchase_action"},
                                      {PurchaseRefusal::UnknownProduct, "unknown_product_kind"},
                                      {PurchaseRefusal::AlreadyBought, "offer_context_conflict"},
                                      {PurchaseRefusal::Unavailable, "offer_unavailable"},
                                      {PurchaseRefusal::Conflict, "request_id_conflict"},
                                      {PurchaseRefusal::NotFound, "purchase_not_found"},
                                      {PurchaseRefusal::PriceChanged, "price_changed"},
                                      {PurchaseRefusal::QuoteChanged, "quote_changed"},
                                      {PurchaseRefusal::QuoteExpired, "quote_expired"},
                                      {PurchaseRefusal::InsufficientFunds, "insufficient_funds"},
                                      {PurchaseRefusal::RetryRequired, "purchase_retry_required"},
                                      {PurchaseRefusal::NotAuthenticated, "not_authenticated"}});
}

// Each answer is pinned as the server writes it, key by key and in order, and reads back into the same record, which
// writes it again unchanged: the journal keeps what it read in the same form.
TEST(PurchaseAnswersTest, EachAnswerIsWrittenAsTheWireHoldsItAndReadsBackWhole) {
    PurchaseState quoted{paidSummary()};
    quoted.status = PurchaseStatus::Created;
    quoted.launch = LaunchState::NotStarted;
    quoted.payment = PaymentState::AwaitingEvidence;
    quoted.fulfillment = FulfillmentState::NotStarted;
    quoted.supportCode.clear();
    quoted.quote = QuotedPack{.sku = "coins_1", .price = 20, .currency = "gem"};
    quoted.quoteRevision = 2;
    const std::string start = toJson(purchaseAnswerDocument({.owner = 9, .purchase = quoted, .rewardsPending = true}));
    EXPECT_EQ(start, R"({"key_client_request_id":"17-ab","key_purchase_attempt_token":"t0",)"
                     R"("key_payment_provider":"wallet","key_shop_sku":"coins_1","ownerUserId":9,)"
                     R"("key_status":"created","launchState":"not_started","paymentState":"awaiting_evidence",)"
                     R"("fulfillmentState":"not_started","quote":{"sku":"coins_1","price":20,"currency":"gem",)"
                     R"("contents":[]},)"
                     R"("quoteRevision":2,"key_purchase_action":"pending"})");
    EXPECT_EQ(rewritten(start), start);

    PurchaseState completed{paidSummary()};
    completed.completion =
        PurchaseCompletion{paidSummary(), 70, QuotedPack{.sku = "coins_1"}, true, MvpPiggyBankState{.bankId = 4}};
    const std::string update = toJson(purchaseAnswerDocument({.owner = 9, .purchase = completed}));
    const std::string summary =
        R"("key_client_request_id":"17-ab","key_purchase_attempt_token":"t0","key_payment_provider":"wallet",)"
        R"("key_shop_sku":"coins_1","ownerUserId":9,"key_status":"completed","launchState":"launched",)"
        R"("paymentState":"verified","fulfillmentState":"granted","key_support_code":"P70")";
    EXPECT_EQ(update, "{" + summary + R"(,"completion":{)" + summary +
                          R"(,"eventId":70,"key_shop_package_data":{"sku":"coins_1","contents":[]},)"
                          R"("key_purchase_replay":true,"key_mvp_piggy_bank":)" +
                          toJson(piggyBankStateDocument(MvpPiggyBankState{.bankId = 4})) + "}}");
    EXPECT_EQ(rewritten(update), update);
    // The server sends the same of its own accord, as a step of its own that always goes through.
    const Value told = purchaseUpdateDocument({.owner = 9, .purchase = completed});
    EXPECT_EQ(toJson(told),
              concat(update.substr(0, update.size() - 1), R"(,"action":"update",")", KEY_SUCCESS, R"(":true})"));
    EXPECT_EQ(readPurchaseStep(told), PurchaseStep::Update);

    const std::string page =
        toJson(purchaseAnswerDocument({.owner = 9,
                                       .page = PurchaseRecoveryPage{.requestCursor = 40,
                                                                    .hasMore = true,
                                                                    .cursor = 70,
                                                                    .purchases = {completed},
                                                                    .events = {*completed.completion}}}));
    EXPECT_EQ(page, concat(R"({"requestCursor":40,"hasMore":true,"purchases":[)", update, R"(],"events":[)",
                           toJson(completionDocument(*completed.completion)), R"(],"cursor":70,"ownerUserId":9})"));
    EXPECT_EQ(rewritten(page), page);

    const std::string others = toJson(purchaseAnswerDocument(
        {.owner = 9, .purchase = quoted, .abandonAccepted = false, .acknowledged = PurchaseAcknowledgement{70}}));
    EXPECT_EQ(rewritten(others), others);
    EXPECT_TRUE(others.ends_with(R"("abandonAccepted":false,"eventId":70})")) << others;
}

// The quote and the completion's pack and bank are read into records, and written back with the keys and values that
// the server sent and stored journals hold, so a journal rewritten from them is unchanged.
TEST(PurchaseAnswersTest, AStoredQuoteAndCompletionReadIntoRecordsAndWriteBackUnchanged) {
    const std::string quote =
        R"({"packageType":"daily_deal","sku":"deal_1","titleID":"deal_title","price":20,"currency":"gem",)"
        R"("contents":[{"itemType":"skin","itemId":"tank_3","graphicID":"2","quantity":1},)"
        R"({"itemType":"chest","itemId":"4"},{"itemType":"currency","itemId":"coin","quantity":250}]})";
    const PurchaseState purchase = readPurchase(Value::object({{KEY_QUOTE, parseJson(quote)}}));
    ASSERT_TRUE(purchase.quote);
    EXPECT_EQ(purchase.quote->price, 20);
    ASSERT_EQ(purchase.quote->contents.size(), 3u);
    EXPECT_EQ(purchase.quote->contents[0],
              (QuotedItem{.type = PackItemType::Skin, .id = "tank_3", .quantity = 1, .graphic = "2"}));
    EXPECT_EQ(toJson(purchaseDocument(purchase)[KEY_QUOTE]), quote);

    const std::string pack = R"({"packageType":"mvp_piggy_bank","sku":"mvp_piggy_bank",)"
                             R"("contents":[{"itemType":"chest","itemId":"4","userChestId":12}]})";
    const std::string bank = R"({"enabled":true,"eligible":true,"state":"Cooldown","canPurchase":false,"bankId":3,)"
                             R"("tierId":1,"accountLevel":4,"minAccountLevel":3,"accountLevelAtActivation":3,)"
                             R"("currentCoins":0,"capacityCoins":900,"badgeProgress":0,"requiredMvpBadgesToFill":9,)"
                             R"("purchaseThresholdCoins":450,"purchaseThresholdPercent":50.5,"currency":"gem",)"
                             R"("sku":"mvp_piggy_bank","serverTime":1700000000123,"startedAt":1699000000000,)"
                             R"("fillingEndsAt":1699500000000,"graceEndsAt":1699600000000,)"
                             R"("cooldownEndsAt":1699900000000,"price":60,)"
                             R"("discount":{"type":"discount_percent","value":20,"previewOldPrice":true}})";
    const std::optional<PurchaseCompletion> completion = readCompletion(Value::object(
        {{KEY_EVENT_ID, 70}, {KEY_SHOP_PACKAGE_DATA, parseJson(pack)}, {KEY_MVP_PIGGY_BANK, parseJson(bank)}}));
    ASSERT_TRUE(completion && completion->package && completion->piggyBank);
    EXPECT_EQ(completion->package->contents.at(0).userChestId, 12);
    EXPECT_EQ(completion->piggyBank->state, PiggyBankPhase::Cooldown);
    EXPECT_EQ(completion->piggyBank->serverTime, 1'700'000'000'123);
    EXPECT_EQ(completion->piggyBank->discount->value, 20);
    const Value written = completionDocument(*completion);
    EXPECT_EQ(toJson(written[KEY_SHOP_PACKAGE_DATA]), pack);
    EXPECT_EQ(toJson(written[KEY_MVP_PIGGY_BANK]), bank);

    // Without a bank or a pack, a completion holds neither.
    const std::optional<PurchaseCompletion> bare = readCompletion(parseJson(R"({"eventId":71})"));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->package || bare->piggyBank);
    EXPECT_FALSE(completionDocument(*bare).has(KEY_MVP_PIGGY_BANK));
}

// A name that the table lacks, in another case or of another type, or none at all, equals no value, and a part that
// the answer lacks is nothing: the purchase is then handled as one in an unknown state, as it always was.
TEST(PurchaseAnswersTest, WhatAnAnswerLacksOrMisnamesReadsAsNothing) {
    for (const Value& status :
         {Value("Completed"), Value(" completed"), Value(3), Value(true), Value(nullptr), Value()}) {
        const PurchaseState purchase = readPurchase(Value::object({{KEY_STATUS, status}}));
        EXPECT_EQ(purchase.status, std::nullopt) << toJson(status);
        for (const PurchaseStatus value : allWireValues<PurchaseStatus>())
            EXPECT_NE(purchase.status, value);
    }
    const PurchaseAnswer bare = readPurchaseAnswer(parseJson(R"({"abandonAccepted":0,"completion":{"x":1}})"));
    EXPECT_FALSE(bare.purchase || bare.abandonAccepted || bare.acknowledged || bare.page || bare.rewardsPending);
    // A refusal repeats the token alone; a completion without its id could not be acknowledged.
    const PurchaseAnswer refused = readPurchaseAnswer(parseJson(R"({"key_purchase_attempt_token":"t0"})"));
    ASSERT_TRUE(refused.purchase);
    EXPECT_EQ(refused.purchase->token, "t0");
    EXPECT_EQ(readPurchase(parseJson(R"({"completion":{"key_status":"completed"}})")).completion, std::nullopt);
}

// Every refusal that a purchase can meet on this server tells the player why.
TEST(PurchaseAnswersTest, EveryRefusalOfThisServerHasItsTrouble) {
    for (const PurchaseRefusal refusal : allWireValues<PurchaseRefusal>())
        EXPECT_TRUE(purchaseTroubleOf(wireName(refusal))) << wireName(refusal);
    for (const PiggyBankRefusal refusal : allWireValues<PiggyBankRefusal>())
        EXPECT_TRUE(purchaseTroubleOf(wireName(refusal))) << wireName(refusal);
}

// A reply that does not say that it went through is a refusal, whose reason is read from the same answer; one that
// went through carries none, whatever else it says.
TEST(PurchaseAnswersTest, AReplyIsARefusalUnlessItSaysOtherwise) {
    TypedObject params{{KEY_PURCHASE_STEP, "start"},
                       {KEY_CLIENT_REQUEST_ID, "a"},
                       {KEY_REASON_CODE, "quote_expired"},
                       {KEY_OWNER_USER_ID, std::int64_t{9}}};
    const PurchaseReply refused = readPurchaseReply(params);
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.step, PurchaseStep::Start);
    EXPECT_EQ(refused.refusal.code, PurchaseRefusal::QuoteExpired);
    EXPECT_EQ(refused.refusal.trouble, PurchaseTrouble::QuoteExpired);
    ASSERT_TRUE(refused.answer.purchase);
    EXPECT_EQ(refused.answer.purchase->requestId, "a");
    EXPECT_EQ(refused.answer.owner, 9);

    const PurchaseReply paid = readPurchaseReply(params.put(KEY_SUCCESS, true));
    EXPECT_TRUE(paid.success);
    EXPECT_EQ(paid.refusal.code.word(), "");
    EXPECT_EQ(paid.refusal.trouble, std::nullopt);
}

// A failure told by the purchase's state says how it was paid and what to quote, as a refusal of the same does.
TEST(PurchaseAnswersTest, AFailureKeepsWhatThePlayerNeedsToHear) {
    const PurchaseFailure refusal = readPurchaseFailure(parseJson(
        R"({"key_reason_code":"Quote_Expired ","gateway":" Wallet","key_support_code":"P3","quote":{"currency":"gem"}})"));
    // Only the exact word is one of the refusals; the trouble is read more leniently.
    EXPECT_EQ(refusal.code.word(), "Quote_Expired ");
    EXPECT_EQ(refusal.code.value(), std::nullopt);
    EXPECT_EQ(refusal.trouble, PurchaseTrouble::QuoteExpired);
    EXPECT_EQ(refusal.provider, "wallet");
    EXPECT_EQ(refusal.supportCode, "P3");
    EXPECT_EQ(refusal.quoteCurrency, "gem");

    PurchaseState held{paidSummary()};
    held.status = PurchaseStatus::OnHold;
    held.fulfillment = FulfillmentState::NeedsResolution;
    held.quote = QuotedPack{.currency = "coin"};
    const PurchaseFailure failure = purchaseFailure(held);
    EXPECT_EQ(failure.trouble, std::nullopt);
    EXPECT_TRUE(failure.needsResolution);
    EXPECT_EQ(failure.provider, "wallet");
    EXPECT_EQ(failure.supportCode, "P70");
    EXPECT_EQ(failure.quoteCurrency, "coin");
    held.status = PurchaseStatus::Canceled;
    EXPECT_EQ(purchaseFailure(held).trouble, PurchaseTrouble::Canceled);
}

}  // namespace brannoc
