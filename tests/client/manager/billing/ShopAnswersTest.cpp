#include "client/manager/billing/PurchaseCoordinator.h"
#include "client/manager/billing/PurchaseJournal.h"
#include "client/server/HubFixture.h"
#include "client/server/hub/Hub.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/util/LocalStore.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/Purchases.h"
#include "protocol/Referrals.h"
#include "support/WireNameChecks.h"

#include <filesystem>

namespace brannoc {

namespace {

/// The purchase flow and the follow claim against answers that the local server would never give in this order.
struct ShopAnswersTest : HubFixture {
    PurchaseCoordinator& coordinator = PurchaseCoordinator::instance();

    void answer(std::string_view json) { respond(CMD_PURCHASE, TypedObject::fromValue(parseJson(json))); }

    /// The purchase requests sent since the last call, as "action:subject".
    StringArray sent() {
        StringArray actions;
        for (const TypedObject& request : takeRequests(REQ_PURCHASE)) {
            const std::string action = request.getString("action");
            const std::string subject = action == "recover" ? concat(request.getLong("cursor"))
                                        : action == "ack"   ? concat(request.getLong("eventId"))
                                                            : request.getString(KEY_CLIENT_REQUEST_ID);
            actions.push_back(concat(action, ":", subject));
        }
        return actions;
    }

    static std::string completion(int eventId) {
        return concat(R"({"eventId":)", eventId, R"(,"key_client_request_id":"r)", eventId,
                      R"(","key_status":"completed","key_shop_package_data":{"sku":"coins_1","contents":[]}})");
    }
};

TEST_F(ShopAnswersTest, RecoveryReadsEveryPageAndShowsEachCompletionOnce) {
    const auto& presented = collect(PURCHASE_PACKAGE_SUCCESS);
    coordinator.activate();
    EXPECT_EQ(sent(), StringArray{"recover:0"});

    // A page for another cursor, and one meant for another player, change nothing.
    answer(concat(R"({"action":"recover","key_success":true,"requestCursor":9,"events":[)", completion(11), "]}"));
    answer(concat(R"({"action":"recover","key_success":true,"requestCursor":0,"ownerUserId":8,"events":[)",
                  completion(11), "]}"));
    EXPECT_TRUE(presented.empty());
    EXPECT_TRUE(sent().empty());

    answer(concat(R"({"action":"recover","key_success":true,"requestCursor":0,"hasMore":true,"cursor":30,"events":[)",
                  completion(11), "]}"));
    EXPECT_EQ(presented.size(), 1u);
    EXPECT_EQ(sent(), (StringArray{"ack:11", "recover:30"}));

    // The next page repeats the first completion: it is not shown again, and its acknowledgement is still awaited.
    answer(concat(R"({"action":"recover","key_success":true,"requestCursor":30,"events":[)", completion(11), ",",
                  completion(12), "]}"));
    EXPECT_EQ(presented.size(), 2u);
    EXPECT_EQ(sent(), StringArray{"ack:12"});

    // Only what the server has not acknowledged is acknowledged again.
    answer(R"({"action":"ack","key_success":true,"eventId":11})");
    coordinator.activate();
    EXPECT_EQ(sent(), (StringArray{"recover:0", "ack:12"}));
    EXPECT_EQ(presented.size(), 2u);
}

// A journal that an earlier game wrote kept each answer whole, as it came. It still reads: its completion is shown
// once and acknowledged, and what it knew of the purchase stays.
// The journal keeps each purchase's phase by these words, which an earlier game wrote too; their order is also the
// phases' own, the last five final.
TEST(PurchaseJournalTest, EachPhaseIsKeptByItsOwnWord) {
    expectWireNames<PurchasePhase>({{PurchasePhase::Prepare, "prepare"},
                                    {PurchasePhase::Prepared, "prepared"},
                                    {PurchasePhase::Start, "start"},
                                    {PurchasePhase::Launched, "launched"},
                                    {PurchasePhase::Recovered, "recovered"},
                                    {PurchasePhase::Abandon, "abandon"},
                                    {PurchasePhase::Completed, "completed"},
                                    {PurchasePhase::Failed, "failed"},
                                    {PurchasePhase::Resolution, "resolution"},
                                    {PurchasePhase::Canceled, "canceled"},
                                    {PurchasePhase::Expired, "expired"}});
}

TEST_F(ShopAnswersTest, AJournalKeptByAnEarlierGameStillReads) {
    const Value event =
        parseJson(R"({"key_client_request_id":"r11","key_purchase_attempt_token":"t1","key_payment_provider":"wallet",)"
                  R"("key_shop_sku":"coins_1","ownerUserId":7,"key_status":"completed","launchState":"launched",)"
                  R"("paymentState":"verified","fulfillmentState":"granted","key_support_code":"P11","eventId":11,)"
                  R"("key_shop_package_data":{"sku":"coins_1","contents":[]},"key_purchase_replay":false})");
    const Value started = parseJson(
        R"({"action":"start","key_success":true,"key_client_request_id":"r11","key_purchase_attempt_token":"t1",)"
        R"("key_status":"pending","launchState":"launched","paymentState":"verified","fulfillmentState":"pending",)"
        R"("key_support_code":"P11","quote":{"sku":"coins_1"},"quoteRevision":1,"key_purchase_action":"pending",)"
        R"("telemetryRequestId":"q4","ownerUserId":7})");
    const Value order = parseJson(R"({"key_client_request_id":"r11","key_shop_sku":"coins_1",)"
                                  R"("key_payment_provider":"wallet","key_payment_purpose":"shop_package",)"
                                  R"("key_context_id":0})");
    const Value scope = Value::object(
        {{"requests", Value::object({{"r11", Value::object({{"args", order},
                                                            {"phase", "launched"},
                                                            {"confirmed", true},
                                                            {"walletExecutionRequested", true},
                                                            {"abandonRefused", false},
                                                            {"original", parseJson(R"({"sku":"coins_1"})")},
                                                            {"purchase", started}})}})},
         {"events", Value::object({{"11", event}})},
         {"seen", Value::object()}});
    const std::string journal = Runtime::current().dataPath("stores/bq_purchases_v2.json");
    std::filesystem::create_directories(std::filesystem::path(journal).parent_path());
    writeFile(journal, toJson(Value::object({{"scopes", Value::object({{PurchaseJournal::scopeKey(), scope}})}})));

    const auto& presented = collect(PURCHASE_PACKAGE_SUCCESS);
    coordinator.activate();
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0].sku, "coins_1");
    EXPECT_EQ(sent(), (StringArray{"recover:0", "ack:11"}));

    const Value stored = parseJson(readFile(journal))["scopes"][PurchaseJournal::scopeKey()];
    EXPECT_EQ(stored["events"]["11"], event);
    EXPECT_EQ(stored["requests"]["r11"]["args"], order);
    EXPECT_EQ(stored["requests"]["r11"]["purchase"]["key_support_code"], "P11");
    EXPECT_EQ(stored["requests"]["r11"]["phase"], "completed");
    coordinator.activate();
    EXPECT_EQ(presented.size(), 1u);
}

TEST_F(ShopAnswersTest, TelemetryFollowsAPurchaseFromItsOpening) {
    const Value pack = parseJson(R"({"sku":"coins_1","price":"many","currency":"gem"})");
    const std::string id = coordinator.begin(readPackListing(pack), PURPOSE_SHOP_PACKAGE, 0).value();
    const Value context = telemetryEvents("purchase_context").at(0);
    EXPECT_EQ(context["attempt_id"].asText(), id);
    EXPECT_EQ(context["placement"].asText(), "unknown");
    EXPECT_TRUE(context["value"].isNull());
    EXPECT_EQ(context["price_source"].asText(), "catalog");
    EXPECT_TRUE(context["gem"].isNumber());
    EXPECT_EQ(toJson(telemetryEvents("purchase_attempt")),
              concat(R"([{"attempt_id":")", id, R"(","sku":"coins_1","purpose":"shop_package","gateway":"wallet"}])"));

    answer(concat(R"({"action":"prepare","key_success":true,"key_client_request_id":")", id,
                  R"(","key_purchase_attempt_token":"t1","key_status":"created","launchState":"not_started",)"
                  R"("paymentState":"awaiting_evidence","quote":{"sku":"coins_1"}})"));
    coordinator.confirm(id);
    EXPECT_EQ(toJson(telemetryEvents("virtual_purchase_attempt")),
              concat(R"([{"attempt_id":")", id,
                     R"(","sku":"coins_1","gateway":"wallet","quantity":1,"price_source":"virtual"}])"));

    // The answers to "prepare" and "start" are stored as they come; only a later change of state is reported.
    answer(concat(R"({"action":"start","key_success":true,"key_client_request_id":")", id,
                  R"(","key_status":"pending","launchState":"launched","paymentState":"verified",)"
                  R"("key_purchase_action":"pending"})"));
    EXPECT_TRUE(telemetryEvents("purchase_status").empty());
    const std::string stuck = concat(R"({"action":"update","key_success":true,"key_client_request_id":")", id,
                                     R"(","key_status":"pending","paymentState":"verified",)"
                                     R"("fulfillmentState":"needs_resolution","settlementState":"held"})");
    answer(stuck);
    answer(stuck);
    EXPECT_EQ(toJson(telemetryEvents("purchase_status")),
              concat(R"([{"attempt_id":")", id,
                     R"(","status":"pending","payment_state":"verified","fulfillment_state":"needs_resolution",)"
                     R"("settlement_state":"held","launch_state":null}])"));

    // What the pack does not say is reported as null.
    const std::string given =
        coordinator.begin(readPackListing(parseJson(R"({"sku":"coins_1"})")), PURPOSE_SHOP_PACKAGE, 0).value();
    EXPECT_TRUE(telemetryEvents("purchase_context").at(1)["currency"].isNull());
    coordinator.dismiss(given);
    EXPECT_EQ(toJson(telemetryEvents("purchase_dismissed")),
              concat(R"([{"attempt_id":")", given, R"(","phase":"prepare","reason_code":"presentation_dismissed"}])"));
}

TEST_F(ShopAnswersTest, TheFollowClaimIsRepeatedUntilTheServerSettlesIt) {
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, true}, {KEY_DB_USER_ID, USER_ID}, {KEY_LANGUAGE, "en"}});
    takeMessages();
    const auto claims = [this] { return takeRequests(REQ_SHOP_REFERRAL).size(); };
    ShopTraffic::instance().socialFollow().beginVisit();
    advance(30'000);
    EXPECT_EQ(claims(), 0u);

    // Away on the page, nothing goes out; back in the game, the claim does, and again every ten seconds.
    runtime().setActive(false);
    advance(30'000);
    EXPECT_EQ(claims(), 0u);
    runtime().setActive(true);
    EXPECT_EQ(claims(), 1u);
    advance(10'000);
    EXPECT_EQ(claims(), 1u);

    // A refusal that settles nothing leaves it for the next round; a success ends it.
    respond(CMD_SHOP_REFERRAL, {{KEY_SUCCESS, false},
                                {KEY_ACTION, wireName(ReferralAction::ClaimSocialFollow)},
                                {KEY_REASON_CODE, "social_follow_db_error"}});
    advance(10'000);
    EXPECT_EQ(claims(), 1u);
    respond(CMD_SHOP_REFERRAL, {{KEY_SUCCESS, true}, {KEY_ACTION, wireName(ReferralAction::ClaimSocialFollow)}});
    advance(30'000);
    EXPECT_EQ(claims(), 0u);

    // A claim is never sent for another account, and is dropped once another one signs in.
    ShopTraffic::instance().socialFollow().beginVisit();
    runtime().setActive(false);
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, true}, {KEY_DB_USER_ID, USER_ID + 1}, {KEY_LANGUAGE, "en"}});
    runtime().setActive(true);
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, true}, {KEY_DB_USER_ID, USER_ID}, {KEY_LANGUAGE, "en"}});
    advance(30'000);
    EXPECT_EQ(claims(), 0u);
}

// The claim outlasts a restart in the account's store, in the layout that earlier games wrote, and a claim that one of
// them left ready goes out once its player has signed in again.
TEST_F(ShopAnswersTest, TheFollowClaimIsStoredAsEarlierGamesWroteIt) {
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, true}, {KEY_DB_USER_ID, USER_ID}, {KEY_LANGUAGE, "en"}});
    takeMessages();
    const auto stored = [] { return toJson(LocalStore::readValue(StoreKey::PendingSocialFollow)); };
    const auto claim = [](bool ready) {
        return concat(R"({"userId":)", USER_ID, R"(,"serverTarget":")", Hub::serverTargetName(), R"(","ready":)",
                      ready ? "true" : "false", "}");
    };
    SocialFollowClaim& follow = ShopTraffic::instance().socialFollow();
    follow.beginVisit();
    EXPECT_EQ(stored(), claim(false));
    runtime().setActive(false);
    EXPECT_EQ(stored(), claim(true));
    runtime().setActive(true);
    follow.clear();
    EXPECT_EQ(stored(), "null");
    takeRequests(REQ_SHOP_REFERRAL);

    LocalStore::saveValue(StoreKey::PendingSocialFollow, parseJson(claim(true)));
    const SocialFollowClaim restarted;
    respond(CMD_VALIDATE_CREDENTIALS, {{KEY_SUCCESS, true}, {KEY_DB_USER_ID, USER_ID}, {KEY_LANGUAGE, "en"}});
    EXPECT_EQ(takeRequests(REQ_SHOP_REFERRAL).size(), 1u);
    EXPECT_EQ(stored(), claim(true));
}

}  // namespace

}  // namespace brannoc
