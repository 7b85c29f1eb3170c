/*
 * Drives the purchase flow from quote to reward and breaks it on the way with lost answers,
 * restarts, server faults and a journal that cannot be written. Most scenarios end by comparing
 * the success events with the player's gems and coins, so a purchase that is paid twice or shown
 * twice is noticed. An id from begin() is what confirm() and dismiss() take, and the quote must
 * arrive in between, hence the waits. The last test needs no lobby and only compares pairs of
 * purchase states.
 */
#include "client/config/ShopConfig.h"
#include "client/manager/billing/PurchaseCoordinator.h"
#include "client/manager/billing/PurchaseRecoveryPolicy.h"
#include "client/server/ServerManager.h"
#include "client/server/model/UserData.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/ui/menu/LobbyFixture.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "protocol/PackKinds.h"
#include "protocol/PackListing.h"
#include "protocol/Shop.h"

#include <filesystem>

namespace brannoc {

namespace {

/// The pack costs 20 gems and holds 400 coins.
class PurchaseTest : public LobbyFixture {
protected:
    void SetUp() override { enterLobby("level=5 gems=100 coins=0"); }

    static PurchaseCoordinator& coordinator() { return PurchaseCoordinator::instance(); }
    static std::optional<std::string> begin() {
        return coordinator().begin(*findShopPackage("coins_1"), PURPOSE_SHOP_PACKAGE, 0);
    }

    // Waits after begin() so that the quote is there to confirm. The call to value() throws if
    // begin() refuses, so use this only where a purchase may be opened.
    std::string quoted() {
        const std::string id = begin().value();
        play("wait 500ms");
        return id;
    }

    // A test that buys before its first restart must call this itself, or the event goes
    // uncounted.
    void countPresentations() {
        _watcher.listen(Hub::events(), PURCHASE_PACKAGE_SUCCESS, [this] { ++presentations; });
    }

    // Listens again before the menu is reached, so that a completion recovered during start-up is
    // counted too. The count is not reset: it adds up over restarts.
    void restart() {
        _watcher.cancelAll();
        play("restart\nwait 20ms");
        countPresentations();
        play("wait scene SCENE_MENU\nwait 8s");
    }

    // For two purchases this expects 2 events, 100 - 20 * 2 = 60 gems and 400 * 2 = 800 coins.
    void expectBought(int times) {
        EXPECT_EQ(presentations, times);
        EXPECT_EQ(UserData::instance().gem(), 100 - 20 * times);
        EXPECT_EQ(UserData::instance().coin(), 400 * times);
    }

    int presentations = 0;

private:
    Owner _watcher;
};

TEST_F(PurchaseTest, KilledBeforeConfirmingNothingIsBought) {
    begin();
    restart();
    quoted();
    restart();
    expectBought(0);
}

TEST_F(PurchaseTest, AQuoteThatIsLostOrLeftTooLongCostsNothing) {
    play("server drop cmd_purchase");
    begin();
    restart();
    expectBought(0);

    std::optional<PurchaseTrouble> trouble;
    Owner watcher;
    watcher.listen(coordinator(), PurchaseCoordinator::FAILED,
                   [&trouble](const PurchaseCoordinator::Failure& failed) { trouble = failed.failure.trouble; });
    const std::string id = quoted();
    // The quote has already arrived, so only its age can make confirm() fail.
    play("server clock 6m");
    coordinator().confirm(id);
    play("wait 500ms");
    EXPECT_EQ(trouble, PurchaseTrouble::QuoteExpired);
    expectBought(0);
}

TEST_F(PurchaseTest, ALostAnswerIsRecoveredAfterARestartAndShownOnce) {
    const std::string id = quoted();
    // Dropped only after the quote has come, so the answer that gets lost is the one to confirm().
    play("server drop cmd_purchase");
    coordinator().confirm(id);
    play("wait 500ms");
    restart();
    expectBought(1);
    restart();
    expectBought(1);
}

TEST_F(PurchaseTest, BuyingAgainAfterALostAnswerSettlesTheFirstPurchase) {
    countPresentations();
    const std::string id = quoted();
    play("server drop cmd_purchase");
    coordinator().confirm(id);
    play("wait 500ms");
    // The unsettled purchase blocks a new one. Once it is dismissed, beginning again gives the
    // same id, so the second confirm() settles the first purchase: 80 gems are left, not 60.
    EXPECT_FALSE(begin());
    coordinator().dismiss(id);
    EXPECT_EQ(quoted(), id);
    coordinator().confirm(id);
    play("wait 1s");
    expectBought(1);
}

TEST_F(PurchaseTest, ACompletionThatIsRepeatedIsNotShownAgain) {
    countPresentations();
    const std::string id = quoted();
    Owner killer;
    // Cuts the connection just as the completion is announced, so that it can come again after the
    // restart. The listener is cancelled before that, or it could cut the new connection as well.
    killer.listen(coordinator(), PurchaseCoordinator::COMPLETE,
                  [] { ServerManager::instance().forceResetConnection(); });
    coordinator().confirm(id);
    play("wait 500ms");
    killer.cancelAll();
    restart();
    expectBought(1);
}

TEST_F(PurchaseTest, RewardsThatComeLaterAreShownWhenTheyDo) {
    countPresentations();
    play("server fault purchase-pending");
    coordinator().confirm(quoted());
    play("wait 7s");
    expectBought(1);

    // Unlike the fault above, this one does not clear within the wait: the count stays at 1 until
    // the server is told to deliver.
    play("server fault purchase-stuck");
    coordinator().confirm(quoted());
    play("wait 7s");
    EXPECT_EQ(presentations, 1);
    play("server deliver me\nwait 1s");
    expectBought(2);
}

TEST_F(PurchaseTest, NothingIsSentWhileTheJournalCannotBeWritten) {
    countPresentations();
    const std::string id = quoted();
    const std::string journal = Runtime::current().dataPath("stores/bq_purchases_v2.json");
    std::filesystem::remove(journal);
    // A folder that is not empty now stands at the journal's path, so no file can be written
    // there.
    std::filesystem::create_directories(journal + "/in-the-way");
    coordinator().confirm(id);
    play("wait 1s");
    EXPECT_FALSE(begin());
    play("wait 1s");
    expectBought(0);
}

TEST_F(PurchaseTest, ADealThatSoldOutBehindItsTileSaysSo) {
    play("tap dock_icon_shop\nwait 3s");
    const PackListing gift = findShopPage("daily_deals")->packs.at(0);
    const std::string id = coordinator().begin(gift, PURPOSE_SHOP_PACKAGE, 0).value();
    play("wait 500ms");
    coordinator().confirm(id);
    // The gift bought directly raises the gems from 100 to 103. The second try goes through the
    // shop's tile and must leave them at 103.
    play("wait gems = 103\ntap daily_deals/ShopPack#1\ntap purchase_confirm_btn");
    play("wait @purchase_already_owned*\nexpect gems = 103");
}

// A failure gives way to a completion, an expiry or a verified payment, but not to a plain pending
// state.
TEST(PurchaseRecoveryPolicyTest, ALateAnswerNeverUndoesAFurtherOne) {
    const struct {
        const char* previous;
        const char* next;
        bool supersedes;
    } cases[] = {
        {R"({"key_status":"completed"})", R"({"key_status":"failed"})", false},
        {R"({"key_status":"failed"})", R"({"key_status":"completed"})", true},
        {R"({"key_status":"failed"})", R"({"key_status":"pending"})", false},
        {R"({"key_status":"failed"})", R"({"key_status":"expired"})", true},
        {R"({"key_status":"failed"})", R"({"key_status":"pending","paymentState":"verified"})", true},
        {R"({"key_status":"pending","paymentState":"verified"})", R"({"key_status":"failed"})", false},
        {R"({"fulfillmentState":"needs_resolution"})", R"({"key_status":"pending"})", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PurchaseRecoveryPolicy::supersedes(readPurchase(parseJson(each.next)),
                                                     readPurchase(parseJson(each.previous))),
                  each.supersedes)
            << each.previous << each.next;
}

}  // namespace

}  // namespace brannoc
