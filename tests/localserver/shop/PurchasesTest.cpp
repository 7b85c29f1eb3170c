/*
 * Buys from the shop with the requests that a client sends. Preparing a purchase returns a quote
 * with a token and a revision, starting it hands those two back, and recovering lists the events
 * of purchases until they are acknowledged. Payment comes from the wallet, so the gems given on
 * joining must cover what a test buys. Server commands move the virtual clock, fill piggy banks
 * and hold rewards back.
 */
#include "localserver/ServerFixture.h"
#include "localserver/shop/Purchases.h"
#include "localserver/shop/Referrals.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/ActionKeys.h"
#include "protocol/AnswerKeys.h"
#include "protocol/PackKinds.h"
#include "protocol/PiggyBank.h"
#include "protocol/Player.h"
#include "protocol/PlayerStats.h"
#include "protocol/Purchases.h"
#include "protocol/Referrals.h"
#include "protocol/Shop.h"

namespace brannoc::localserver {

namespace {

class PurchasesTest : public ServerFixture {
protected:
    // A nonzero bank turns the purpose from a shop package into a piggy bank and is sent as the
    // context. The whole answer is returned, so that callers can read a refusal from it or hand
    // the quote to start.
    static TypedObject prepare(ScriptedClient& buyer, const char* id, const char* sku, std::int64_t bank = 0) {
        return buyer.call(REQ_PURCHASE, {{"action", "prepare"},
                                         {KEY_CLIENT_REQUEST_ID, id},
                                         {KEY_SHOP_SKU, sku},
                                         {KEY_PAYMENT_PROVIDER, PAYMENT_PROVIDER_WALLET},
                                         {KEY_PAYMENT_PURPOSE, bank != 0 ? PURPOSE_PIGGY_BANK : PURPOSE_SHOP_PACKAGE},
                                         {KEY_CONTEXT_ID, bank}});
    }
    // Names the purchase only by the token and revision of its quote, never by its sku. An empty
    // result means that the start was accepted.
    static std::string start(ScriptedClient& buyer, const TypedObject& quote) {
        return refusalOf(buyer.call(REQ_PURCHASE, {{"action", "start"},
                                                   {KEY_PURCHASE_ATTEMPT_TOKEN, quote[KEY_PURCHASE_ATTEMPT_TOKEN]},
                                                   {"quoteRevision", quote["quoteRevision"]}}));
    }
    int gems(ScriptedClient& player) { return player.call(REQ_USER_STATS).getInt(KEY_GEM); }
};

TEST_F(PurchasesTest, AOneTimeOfferIsPaidOnceAndOnlyByWhoWasQuoted) {
    ScriptedClient& ann = join("Ann", "gems=200");
    const TypedObject first = prepare(ann, "a", "offer_starter");
    // Two quotes for a one-time offer may stand side by side. The conflict appears only when the
    // second is started after the first was paid.
    const TypedObject second = prepare(ann, "b", "offer_starter");
    EXPECT_EQ(start(join("Bob", "gems=200"), first), "purchase_not_found");
    EXPECT_EQ(start(ann, first), "");
    // Starting a paid quote again is accepted without a second payment: the offer takes 50 of the
    // 200 gems, and the balance at the end is 150.
    EXPECT_EQ(start(ann, first), "");
    EXPECT_EQ(start(ann, second), "offer_context_conflict");
    // A request id stays bound to what it first asked for, so "a" cannot be used again for another
    // sku.
    EXPECT_EQ(refusalOf(prepare(ann, "a", "coins_1")), "request_id_conflict");

    const TypedObject stale = prepare(ann, "c", "coins_1");
    command("clock 10m");
    EXPECT_EQ(start(ann, stale), "quote_expired");
    EXPECT_EQ(gems(ann), 150);
}

TEST_F(PurchasesTest, RecoveryPagesThroughEveryUnsettledPurchase) {
    ScriptedClient& ann = join("Ann", "gems=900");
    // Each purchase needs a request id of its own, since a repeated one is answered with its first
    // quote rather than a new purchase.
    for (int each = 0; each < 25; ++each)
        EXPECT_EQ(start(ann, prepare(ann, concat("r", each).c_str(), "coins_1")), "");

    std::set<std::int64_t> events;
    std::int64_t cursor = 0;
    int pages = 0;
    // Each page's cursor asks for the next page. The set drops an event that comes twice, so 25
    // ids at the end mean that none was skipped.
    for (bool more = true; more; ++pages) {
        const Value page = ann.call(REQ_PURCHASE, {{"action", "recover"}, {"cursor", cursor}}).toValue();
        EXPECT_EQ(page["requestCursor"].asInt64(), cursor);
        for (const Value& event : page["events"].items())
            events.insert(event["eventId"].asInt64());
        more = page["hasMore"].isTrue();
        cursor = page["cursor"].asInt64();
    }
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(events.size(), 25u);

    // Acknowledged, they are not recovered again, and no later purchase takes one of their ids.
    for (const std::int64_t id : events)
        ann.call(REQ_PURCHASE, {{"action", "ack"}, {"eventId", id}});
    EXPECT_EQ(ann.call(REQ_PURCHASE, {{"action", "recover"}, {"cursor", 0}}).toValue()["purchases"].size(), 0u);
    const TypedObject later = prepare(ann, "later", "coins_1");
    EXPECT_EQ(start(ann, later), "");
    const Value page = ann.call(REQ_PURCHASE, {{"action", "recover"}, {"cursor", 0}}).toValue();
    // The set is ordered, so rbegin is the highest id acknowledged, and an id above it cannot
    // repeat one of the 25.
    EXPECT_GT(page["events"][std::size_t{0}]["eventId"].asInt64(), *events.rbegin());
}

TEST_F(PurchasesTest, EverythingOnSaleCanBeBought) {
    ScriptedClient& ann = join("Ann", "level=5 gems=90000 coins=90000");
    for (int turn = 0; turn < 3; ++turn) {
        command("clock 2d");
        // The shop is read again on each turn, two days after the last, so that what is bought is
        // what is on sale then.
        const Value shop = ann.call(REQ_USER_SHOP).toValue()[KEY_SHOP_CONFIG_DATA];
        for (const Value& page : shop["shopPages"].items()) {
            for (const Value& pack : page["packages"].items()) {
                const std::string sku = pack["sku"].asText();
                // Referrals are claimed through a request of their own rather than bought.
                if (page["pageId"] != "referrals") {
                    // The turn is part of the request id, as in "1coins_1", or a sku seen again
                    // would get its quote of an earlier turn.
                    EXPECT_EQ(start(ann, prepare(ann, concat(turn, sku).c_str(), sku.c_str())), "") << sku;
                }
            }
        }
    }
}

TEST_F(PurchasesTest, APiggyBankFillsLingersAndMakesWayForTheNext) {
    ScriptedClient& ann = join("Ann", "level=3 gems=200");
    // The answer is a temporary, so the bank is copied out of it.
    const auto bank = [&] { return TypedObject(ann.call(REQ_MVP_PIGGY_BANK_STATE).getObject(KEY_MVP_PIGGY_BANK)); };
    // Kept for the whole test, so that the later requests still ask for this first bank once
    // another has taken its place.
    const std::int64_t id = bank().getLong("bankId");
    EXPECT_EQ(refusalOf(prepare(ann, "a", "bank", id)), "threshold_not_reached");
    command("piggy Ann 99");
    EXPECT_EQ(bank().getInt("currentCoins"), bank().getInt("capacityCoins"));
    // The pauses add up to 80, 100 and 112 hours: the full bank lingers in its grace, then is
    // known but no longer for sale, and at last is gone, with an empty one in its place.
    command("clock 80h");
    EXPECT_EQ(bank().getString("state"), "Grace");
    command("clock 20h");
    EXPECT_EQ(refusalOf(prepare(ann, "b", "bank", id)), "bank_ineligible");
    command("clock 12h");
    EXPECT_EQ(refusalOf(prepare(ann, "c", "bank", id)), "bank_not_found");
    EXPECT_EQ(bank().getInt("currentCoins"), 0);
}

// The completion of a broken bank tells the bank as its own answer does, and reads back as the same record.
TEST_F(PurchasesTest, ABrokenBankIsToldAsItsOwnAnswerTellsIt) {
    ScriptedClient& ann = join("Ann", "level=3 gems=900");
    command("piggy Ann 99");
    const Value before = ann.call(REQ_MVP_PIGGY_BANK_STATE).toValue()[KEY_MVP_PIGGY_BANK];
    // Reading the bank and writing it out again must give the same JSON, so a member that either
    // side drops shows here.
    EXPECT_EQ(toJson(piggyBankStateDocument(readPiggyBankState(before).value())), toJson(before));

    const TypedObject quote = prepare(ann, "a", "bank", before[PIGGY_BANK_ID].asInt64());
    const Value paid = ann.call(REQ_PURCHASE, {{KEY_PURCHASE_STEP, wireName(PurchaseStep::Start)},
                                               {KEY_PURCHASE_ATTEMPT_TOKEN, quote[KEY_PURCHASE_ATTEMPT_TOKEN]},
                                               {KEY_QUOTE_REVISION, quote[KEY_QUOTE_REVISION]}})
                           .toValue();
    const std::optional<PurchaseCompletion> completion = readCompletion(paid[KEY_COMPLETION]);
    ASSERT_TRUE(completion && completion->piggyBank);
    const Value after = ann.call(REQ_MVP_PIGGY_BANK_STATE).toValue()[KEY_MVP_PIGGY_BANK];
    // The bank is asked for again after the payment, so both accounts describe it in its cooldown.
    EXPECT_EQ(completion->piggyBank, readPiggyBankState(after));
    EXPECT_EQ(completion->piggyBank->state, PiggyBankPhase::Cooldown);
    ASSERT_TRUE(completion->package);
    EXPECT_EQ(completion->package->contents.at(0).id, CURRENCY_COIN);
}

// Rewards that waited are told to the buyer once they are granted, as a step of the server's own that went through.
TEST_F(PurchasesTest, RewardsThatWaitedAreToldToTheBuyerOnceGranted) {
    ScriptedClient& ann = join("Ann", "gems=200");
    command("fault purchase-stuck");
    EXPECT_EQ(start(ann, prepare(ann, "a", "coins_1")), "");
    // Clears what has already arrived, the answer to the start included, so that the purchase
    // message taken below can only come from the delivery.
    ann.takeAll();
    EXPECT_EQ(command("deliver Ann"), "1 delivered");
    const std::optional<TypedObject> told = ann.take(CMD_PURCHASE);
    ASSERT_TRUE(told);
    const PurchaseReply reply = readPurchaseReply(*told);
    EXPECT_TRUE(reply.success);
    // The step tells this message apart from an answer to the buyer's own start.
    EXPECT_EQ(reply.step, PurchaseStep::Update);
    const PurchaseAnswer& answer = reply.answer;
    ASSERT_TRUE(answer.purchase && answer.purchase->completion);
    EXPECT_EQ(answer.purchase->requestId, "a");
    EXPECT_EQ(answer.purchase->fulfillment, FulfillmentState::Granted);
}

// A purchase's file keeps its members in the order that it has always had, the quote last, and a restarted server
// quotes a repeated request as it quoted it first.
TEST_F(PurchasesTest, AStoredPurchaseKeepsItsLayoutAndItsQuote) {
    ScriptedClient& ann = join("Ann", "gems=200");
    const TypedObject quoted = prepare(ann, "a", "coins_1");
    // No user or id is needed in the query, since only one purchase has been prepared.
    const std::optional<Row> row = server().db().first("SELECT body FROM purchases");
    ASSERT_TRUE(row);
    const Value body = parseJson(row->text(0));
    std::vector<std::string> keys;
    for (const Value::Member& member : body.members())
        keys.push_back(member.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "user", "requestId", "token", "sku", "purpose", "context", "stage",
                                              "revision", "expiresAt", "acknowledged", KEY_QUOTE}));

    restart();
    // The new connection must sign in before it can ask as Ann. The same request id and sku then
    // lead back to the stored quote.
    ScriptedClient& again = connect();
    ASSERT_EQ(refusalOf(again.signIn("Ann")), "");
    const PurchaseAnswer first = readPurchaseReply(quoted).answer;
    const PurchaseAnswer repeated = readPurchaseReply(prepare(again, "a", "coins_1")).answer;
    ASSERT_TRUE(first.purchase && first.purchase->quote && repeated.purchase);
    EXPECT_EQ(repeated.purchase->quote, first.purchase->quote);
}

TEST_F(PurchasesTest, AReferralPaysOnceForEachDevice) {
    ScriptedClient& ann = join("Ann", "level=3 gems=0");
    ScriptedClient& bob = join("Bob", "level=3 gems=0");
    // The tag is read from the state of the shop's last page, so this relies on referrals being
    // that page.
    const std::string tag = ann.call(REQ_USER_SHOP)
                                .toValue()[KEY_SHOP_CONFIG_DATA]["shopPages"]
                                .items()
                                .back()["state"]["playerTag"]
                                .asText();
    // Every request names Ann's tag and the same device, so only the player and the action differ
    // between the answers.
    const auto ask = [&](ScriptedClient& player, ReferralAction action) {
        return refusalOf(
            player.call(REQ_SHOP_REFERRAL,
                        {{KEY_ACTION, wireName(action)}, {KEY_REFERRER_PLAYER_TAG, tag}, {KEY_DEVICE_ID, "phone"}}));
    };
    EXPECT_EQ(ask(ann, ReferralAction::SetReferrer), "referral_self_not_allowed");
    EXPECT_EQ(ask(bob, ReferralAction::ClaimReferrer), "referral_referrer_missing");
    EXPECT_EQ(ask(bob, ReferralAction::SetReferrer), "");
    // Cat has never named a referrer, but Bob has already used the phone for it.
    EXPECT_EQ(ask(join("Cat", "level=3"), ReferralAction::SetReferrer), "referral_device_already_used");
    EXPECT_EQ(ask(bob, ReferralAction::ClaimReferrer), "");
    EXPECT_EQ(ask(bob, ReferralAction::ClaimReferrer), "referral_reward_already_claimed");
    EXPECT_EQ(ask(ann, ReferralAction::ClaimReferredPlayers), "");
    EXPECT_EQ(ask(ann, ReferralAction::ClaimReferredPlayers), "referral_no_pending_referred_players");
    EXPECT_EQ(gems(ann), 20);
}

}  // namespace

}  // namespace brannoc::localserver
