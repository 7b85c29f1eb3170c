/*
 * Checks that a monthly gem reward is offered, claimed and paid once, whatever is lost on the way.
 * The first fixture plays whole games against a server that can be killed, silenced or moved
 * forward in time. The second hands states and receipts to the manager directly, and tests which
 * of them it believes, when it asks again and what its record on disk looks like. In both, the
 * manager puts its page into the shop configuration, and a claim stays pending until a valid
 * receipt settles it.
 */
#include "client/config/ShopConfig.h"
#include "client/manager/loyalty/MonthlyLoyaltyManager.h"
#include "client/server/HubFixture.h"
#include "client/ui/menu/LobbyFixture.h"
#include "platform/core/Json.h"
#include "platform/core/NamedStore.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Loyalty.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/Shop.h"

namespace brannoc {
namespace {

MonthlyLoyaltyManager& loyalty() {
    return MonthlyLoyaltyManager::instance();
}

// Needs a page with at least one pack; with none on offer, `at(0)` is never reached with anything
// to claim, so call it only after the offer has been applied.
void claimOfferedPack() {
    loyalty().claim(loyalty().page().value().packs.at(0));
}

class LoyaltyClaimTest : public LobbyFixture {
protected:
    /// What the shop does when it opens.
    void visitShop() {
        // A configuration that is already there is left alone, so a second visit does not wipe the
        // loyalty state it holds.
        if (!shopConfig())
            shopConfig() = UserShop{.listsPages = true, .monthlyLoyalty = LoyaltyState()};
        loyalty().activateShop();
        play("wait 500ms");
    }

    // No month is longer than 31 days, so this leaves the current month whatever day the test runs
    // on.
    void startNextMonth() {
        play("server clock 31d\nrestart\nwait scene SCENE_MENU");
        visitShop();
    }
};

// Each month has one day played, worth 5 gems.
TEST_F(LoyaltyClaimTest, HoweverTheGameIsKilledTheGemsComeOnce) {
    enterLobby("gems=0");
    visitShop();
    // The month still being played offers nothing; its reward comes up only after the month has
    // changed.
    EXPECT_FALSE(loyalty().page());

    startNextMonth();
    // First case: the server never answers and both sides are killed. No gems arrive and no claim
    // is left pending after the start.
    play("server fault silent");
    claimOfferedPack();
    play("kill\nkill server\nstart server\nstart\nwait scene SCENE_MENU\nexpect gems = 0");
    EXPECT_FALSE(loyalty().pending());

    // The pack must be on offer again here, or the claim below would have nothing to take. This
    // time only the answer is lost, and the restarted game learns of the success without a new
    // claim: 0 + 5 = 5.
    visitShop();
    play("server drop cmd_monthly_loyalty");
    claimOfferedPack();
    play("wait 1s\nrestart\nwait @monthly_loyalty_success\nwait gems = 5");
    EXPECT_FALSE(loyalty().pending());

    // Last case: the claim succeeds and has been shown before the restart. The success must not be
    // shown a second time, and the gems are 5 + 5 = 10.
    startNextMonth();
    claimOfferedPack();
    play("wait @monthly_loyalty_success\nrestart\nwait scene SCENE_MENU");
    visitShop();
    play("expect no @monthly_loyalty_success\nexpect gems = 10");
    EXPECT_FALSE(loyalty().page());
}

class LoyaltyRulesTest : public HubFixture {
protected:
    static Value state(std::int64_t serverTime, const char* phase = "available", const char* month = "2027-01") {
        const Value pack =
            Value::object({{"packageType", MONTHLY_LOYALTY}, {"rewardMonth", month}, {"rewardGems", 40}});
        return Value::object(
            {{"isEnable", true},
             {"state", phase},
             {"rewardMonth", month},
             {"serverTime", serverTime},
             {"accountEligible", true},
             {"shopPage", Value::object({{"pageId", MONTHLY_LOYALTY}, {"packages", Value::array({pack})}})}});
    }

    // Replaces the whole shop with one that has no pages, then lets the manager apply its state. A
    // page seen afterwards was therefore put there by the manager.
    static void offer(const Value& offered) {
        shopConfig() = UserShop{.listsPages = true, .monthlyLoyalty = readLoyaltyState(offered)};
        loyalty().applyShop();
    }

    static bool isOnOffer() { return shopConfig()->pages.size() == 1; }

    /// Answers the one request that has been sent.
    void answer(TypedObject params) {
        // `takeRequests` also empties the list, so the next call sees only what was sent since. A
        // failed `ASSERT_EQ` leaves this helper, not the test that called it.
        const std::vector<TypedObject> requests = takeRequests(REQ_MONTHLY_LOYALTY);
        ASSERT_EQ(requests.size(), 1u);
        respond(CMD_MONTHLY_LOYALTY, params.put("clientRequestId", requests[0].getString("clientRequestId")));
    }
};

TEST_F(LoyaltyRulesTest, IgnoresStaleAndForeignStatesAndExpiresOnTheServersClock) {
    // The offer is stated at server time 1000 and expires at 61,000, which gives it 60 seconds.
    offer(state(1000).set("claimExpiresAt", 61'000));
    // Each would take the page away if it were believed. The first is no newer than the state
    // held, the second is for an earlier month, the third has a phase that does not replace an
    // offer, and the fourth belongs to another user.
    for (const Value& ignored :
         {state(1000, "claimed"), state(2000, "claimed", "2026-12"), state(2000, "not_presented"),
          state(2000, "claimed").set("ownerUserId", USER_ID + 1)}) {
        offer(ignored);
        EXPECT_TRUE(isOnOffer());
    }
    // After 58 of the 60 seconds the page is still up; 3 more make 61 and it is gone.
    advance(58'000);
    EXPECT_TRUE(isOnOffer());
    advance(3'000);
    EXPECT_FALSE(isOnOffer());
}

TEST_F(LoyaltyRulesTest, KeepsAskingUntilAValidReceiptSettlesTheClaim) {
    offer(state(1000));
    // A reward of nothing, of a fraction or of more than the limit is refused before a claim
    // starts.
    for (const double gems : {0.0, 12.5, 10'001.0})
        loyalty().claim(readPackListing(
            Value::object({{"packageType", MONTHLY_LOYALTY}, {"rewardMonth", "2027-01"}, {"rewardGems", gems}})));
    EXPECT_FALSE(loyalty().pending());

    claimOfferedPack();
    // The pause doubles after each failure. For the first one, nothing is sent after 4.5 seconds,
    // and by 6.1 seconds the next request is out, ready for the following `answer`.
    for (const int pause : {5, 10, 20}) {
        answer({{KEY_SUCCESS, false}});
        advance(pause * 1000 - 500);
        EXPECT_TRUE(takeRequests(REQ_MONTHLY_LOYALTY).empty());
        advance(1600);
    }
    const auto receipt = [](const char* month) {
        return TypedObject{{KEY_SUCCESS, true},
                           {"receipt", TypedObject{{"claimId", "c1"}, {"rewardMonth", month}, {"rewardGems", 40}}}};
    };
    // The claim is for 2027-01, so a successful receipt for another month does not settle it. The
    // next request comes within 6.1 seconds, so the pause has not gone on growing from 20.
    answer(receipt("2026-12"));
    EXPECT_TRUE(loyalty().pending());
    advance(6100);
    answer(receipt("2027-01"));

    EXPECT_FALSE(loyalty().pending());
    EXPECT_FALSE(isOnOffer());
    // Taking the notification also clears it, so the gems are announced once.
    EXPECT_EQ(loyalty().takeNotification(), 40);
    EXPECT_EQ(loyalty().takeNotification(), std::nullopt);
}

// What an earlier game kept is written back as it was, but for what changed: a receipt kept again takes its own place
// among the others, which stay in the order of their arrival.
TEST_F(LoyaltyRulesTest, ARecordOnDiskIsWrittenBackAsItWasKept) {
    // Receipt `c1` has no `rewardGems`, and `c2` stands before `c1`. Both must survive loading and
    // saving, because the comparison is on the exact text.
    constexpr char KEPT[] = R"({"pending":null,"claims":{"2026-12":true},)"
                            R"("receipts":{"c2":{"claimId":"c2","rewardMonth":"2026-12","rewardGems":40},)"
                            R"("c1":{"claimId":"c1","rewardMonth":"2026-11"}},"presented":{"c2":true},)"
                            R"("accountExcluded":false})";
    NamedStore::open("bq_monthly_loyalty").data().set("scope", parseJson(KEPT));
    ASSERT_TRUE(LoyaltyRecord::load("scope").save("scope"));
    EXPECT_EQ(toJson(NamedStore::open("bq_monthly_loyalty").data()["scope"]), KEPT);

    LoyaltyRecord record = LoyaltyRecord::load("scope");
    // `c1` is replaced where it stands, after `c2`, and gains its gems. The `presented` marks do
    // not keep the order of arrival: `c1` is marked later but written first.
    record.keep({.claimId = "c1", .rewardMonth = "2026-11", .rewardGems = 5});
    record.markAllPresented();
    ASSERT_TRUE(record.save("scope"));
    EXPECT_EQ(toJson(NamedStore::open("bq_monthly_loyalty").data()["scope"]),
              R"({"pending":null,"claims":{"2026-12":true},)"
              R"("receipts":{"c2":{"claimId":"c2","rewardMonth":"2026-12","rewardGems":40},)"
              R"("c1":{"claimId":"c1","rewardMonth":"2026-11","rewardGems":5}},"presented":{"c1":true,"c2":true},)"
              R"("accountExcluded":false})");
}

}  // namespace
}  // namespace brannoc
