/*
 * Drives the shop from its pure rules up to whole purchases. Most tests enter the lobby on a local
 * server and steer the game with scripts, then look at the live screen through its display
 * objects; others build a page or a row from JSON, or call a rule directly. The shop's
 * configuration, the language and the log are shared state, so they are set before the objects
 * that read them are made. Weak references and compared pointers tell whether a page was rebuilt
 * or left alone.
 */
#include "client/config/ShopConfig.h"
#include "client/ext/DeviceServices.h"
#include "client/lang/LanguageLoader.h"
#include "client/lang/TextManager.h"
#include "client/log/GameLog.h"
#include "client/manager/billing/PurchaseFeedbackFormatter.h"
#include "client/manager/billing/ShopOfferAttention.h"
#include "client/server/traffic/ShopTraffic.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/screen/shop/MenuShopScreen.h"
#include "client/ui/menu/screen/shop/PaymentChoiceAlert.h"
#include "client/ui/menu/screen/shop/PiggyBankPopup.h"
#include "client/ui/menu/screen/shop/ShopItemArt.h"
#include "client/ui/menu/screen/shop/ShopPack.h"
#include "client/ui/menu/screen/shop/ShopPackPanel.h"
#include "client/ui/menu/screen/shop/ShopPackage.h"
#include "client/ui/menu/screen/shop/ShopPage.h"
#include "client/ui/menu/screen/shop/ShopPageRow.h"
#include "client/ui/menu/screen/shop/ShopPurchaseController.h"
#include "client/ui/menu/screen/shop/SocialFollowVisit.h"
#include "client/ui/prompt/InterstitialAdManager.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "client/util/StringUtil.h"
#include "drive/Screen.h"
#include "localserver/Server.h"
#include "platform/controls/Button.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/PopUps.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"
#include "platform/host/ExtensionHost.h"
#include "platform/host/UrlOpener.h"
#include "protocol/PackKinds.h"

#include <algorithm>
#include <map>

namespace brannoc {

namespace {

using ShopTest = LobbyFixture;

/// The log lines from its making on.
class LogWatch {
public:
    // The listener holds this watch's address, so a watch has to stay where it was made. Verbose
    // logging belongs to GameLog and is not switched back when the watch goes.
    LogWatch() {
        GameLog::setVerbose(true);
        _owner.listen(GameLog::lines(), GameLog::LINE_PRINTED,
                      [this](const std::string& line) { _lines.push_back(line); });
    }
    bool has(std::string_view start) const {
        return std::ranges::any_of(_lines, [&](const std::string& line) { return line.starts_with(start); });
    }

private:
    std::vector<std::string> _lines;
    // Declared after the lines, so it is destroyed before them, while the list that its listener
    // writes to still exists.
    Owner _owner;
};

TEST_F(ShopTest, APercentageMayBeWholeOrAFraction) {
    enterLobby();
    for (const double value : {0.25, 25.0}) {
        // 0.25 and 25 both mean a quarter off: the price paid is 75, so the original is 75 / (1 -
        // 0.25) = 100. The badge puts the percent sign first, then the number and a line break.
        const ShopDiscount discount{{.type = DiscountType::Percent, .value = value}};
        EXPECT_EQ(discount.originalPrice(75), 100);
        EXPECT_TRUE(discount.badgeText().starts_with("%25\n"));
    }
    EXPECT_EQ((ShopDiscount{{DiscountType::Percent, 0.3}}.originalPrice(70)), 100);
    // A full 100 percent would divide by zero, so there is no original price to show. The discount
    // by value below yields none either.
    EXPECT_FALSE((ShopDiscount{{DiscountType::Percent, 100}}.originalPrice(70)));
    EXPECT_FALSE((ShopDiscount{{DiscountType::Value, 1}}.originalPrice(70)));
}

TEST_F(ShopTest, AQuantityReadsFromItsNumberToItsSignInEitherDirection) {
    enterLobby();
    for (const auto& [language, direction] :
         {std::pair("en", TextDirection::LeftToRight), {"fa", TextDirection::RightToLeft}}) {
        LanguageLoader::instance().changeLanguage(language);
        const Ref<DisplayObject> art =
            ShopItemArt::item({.type = PackItemType::Currency, .id = "coin", .quantity = 2000});
        const auto* holder = dynamic_cast<const Sprite*>(&*art);
        ASSERT_NE(holder, nullptr);
        const auto* quantity = holder->findChild<TextBox>();
        ASSERT_NE(quantity, nullptr);
        // The characters are the same in both languages; the direction in the format is what turns
        // the line round, so both have to be checked.
        EXPECT_EQ(quantity->text(), "2,000×");
        EXPECT_EQ(quantity->format().direction, direction) << language;
    }
}

TEST_F(ShopTest, NamingAReferrerClaimsTheRewardAtOnce) {
    enterLobby("level=5 gems=0");
    play("other Bob");
    // Typed in lower case and Persian digits, between spaces.
    const std::string typed =
        typedInDigits(toLower(parseJson(game().server().command("show Bob"))["tag"].asText()), U'\u06F0');
    play("tap dock_icon_shop\nwait 3s\ntap referral_referrer\ntap InputPanel/TextInput\ntype \" " + typed +
         " \"\nkey enter");
    // The player began with 0 gems, so 25 can only have come from the reward.
    play("wait gems = 25\nwait referral_referrer/@claimed\nexpect no InputPanel");
}

TEST_F(ShopTest, AFailingMessengerOrShareSheetFallsBackToTheBrowserAndTheClipboard) {
    // The device is chosen before the lobby opens, and the failures are forced on the share
    // extension before anything is offered through it.
    play("device android");
    enterLobby("level=5");
    ExtensionContext& share = *ExtensionHost::instance().context(Share::EXTENSION_ID);
    // The two failures serve two paths: the first sends the messenger's link to the browser, the
    // second makes the share button copy its text.
    share.forceFailure("openUrlInApp");
    share.forceFailure("isSupported");

    const std::string link = "https://rubika.ir/brannoc";
    offerSocialFollowVisit(link);
    play("tap Alert/@social_follow_action\nwait 1s");
    EXPECT_EQ(service<UrlOpener>().opened().back(), link);
    // The visit went on in the browser, but the failed launch is still reported to the server.
    play("expect server \"native_error\" events social_follow_launch");

    play("tap dock_icon_shop\nwait 3s\ntap referral_referred_players\ntap Alert/@referral_share");
    play("wait @copied_to_clipboard");
}

class RemoveAdsPromptTest : public LobbyFixture, public testing::WithParamInterface<const char*> {};

TEST_P(RemoveAdsPromptTest, LeadsToTheShopFirstInTheReadingDirection) {
    play(concat("language ", GetParam()));
    enterLobby();
    ASSERT_TRUE(InterstitialAdManager::instance().showRemoveAdsPromptPreview({}));
    // The buttons' row is the last child of the popup on top. A cast to a reference throws when
    // the tree is built otherwise, so the test fails here instead of reading a wrong object.
    const auto& row = dynamic_cast<const Sprite&>(*dynamic_cast<const Sprite&>(*popUps().top()).children().back());
    const auto& first = dynamic_cast<const Button&>(*row.childAt(0));
    // Child 0 is the leftmost button in either language. In Persian it is therefore "later", and
    // the shop's button stands on the right, where the reading starts.
    EXPECT_EQ(first.label(), TextManager::getString(isRightToLeft() ? "later" : "title_shop"));
    EXPECT_LT(first.x(), row.childAt(1)->x());
}
INSTANTIATE_TEST_SUITE_P(Languages, RemoveAdsPromptTest, testing::Values("en", "fa"));

class PiggyBankCoinsTest : public LobbyFixture, public testing::WithParamInterface<const char*> {};

// "900 / 1,800 coins" reads from its first number to its word in the language's direction.
TEST_P(PiggyBankCoinsTest, ReadFromTheCountToTheWordInTheReadingDirection) {
    play(concat("language ", GetParam()));
    enterLobby("level=5");
    play("server piggy $me 3\ntap mvp_piggy_bank_button\nwait PiggyBankPopup\nwait 1s");
    const TextField* coins = nullptr;
    for (const DisplayObject* found : drive::findAll("PiggyBankPopup/TextField")) {
        // The slash between two spaces marks the line with the count; the popup's other text
        // fields are passed over.
        if (const auto* field = dynamic_cast<const TextField*>(found); field->text().find(" / ") != std::string::npos)
            coins = field;
    }
    ASSERT_NE(coins, nullptr);
    // The word begins after the last space: in "900 / 1,800 coins" that space is at 11, so the
    // word is at 12.
    const std::size_t word = coins->text().rfind(' ') + 1;
    double countLeft = 0;
    double wordLeft = 0;
    // A cell's begin is its place in the text and its left is where it is drawn. Comparing the two
    // lefts gives the order on screen, whatever order the cells are stored in.
    for (const TextLayout::Cell& cell : coins->layout().lines().front().cells) {
        if (cell.begin == 0)
            countLeft = cell.left;
        if (cell.begin == word)
            wordLeft = cell.left;
    }
    if (isRightToLeft()) {
        EXPECT_GT(countLeft, wordLeft) << coins->text();
    } else {
        EXPECT_LT(countLeft, wordLeft) << coins->text();
    }
}
INSTANTIATE_TEST_SUITE_P(Languages, PiggyBankCoinsTest, testing::Values("en", "fa", "ar"));

class ShopPageTitleTest : public LobbyFixture, public testing::WithParamInterface<const char*> {};

// A page's title stands on its strip at the side where the reading starts.
TEST_P(ShopPageTitleTest, StartsWhereTheReadingDoes) {
    play(concat("language ", GetParam()));
    enterLobby();
    play("screen dshop\nwait special_offers/ShopPack\nwait 1s");
    const auto* page = dynamic_cast<const ShopPage*>(drive::findAll("special_offers").front());
    ASSERT_NE(page, nullptr);
    const auto* title = page->findChildIf([](DisplayObject& each) {
        const auto* field = dynamic_cast<TextField*>(&each);
        return field && field->text() == TextManager::getString("special_offers");
    });
    ASSERT_NE(title, nullptr);
    const Rect box = title->boundsIn(*page);
    const double pageWidth = page->localBounds().width;
    // The whole title has to lie in its half of the page: its left edge past the middle when
    // reading from the right, its right edge before the middle otherwise.
    if (isRightToLeft()) {
        EXPECT_GT(box.x, pageWidth / 2);
    } else {
        EXPECT_LT(box.right(), pageWidth / 2);
    }
}
INSTANTIATE_TEST_SUITE_P(Languages, ShopPageTitleTest, testing::Values("en", "fa"));

struct ReviewCase {
    const char* language;
    const char* pack;
    // The percentage the server's prices are set to, chosen for the number it yields. For coins_1
    // the results 5, 21 and 11 at 25, 105 and 55 percent all fit a base of 20 gems.
    int pricePercent;
    std::vector<std::string> amounts;
};

class PriceReviewTest : public LobbyFixture, public testing::WithParamInterface<ReviewCase> {};

TEST_P(PriceReviewTest, CountsTheAmountsInTheFormsOfTheirNumbers) {
    const ReviewCase& review = GetParam();
    play(concat("language ", review.language));
    enterLobby("level=5 gems=100");
    // The prices change once the shop is already open, so the pack on screen still has its old
    // price and confirming it leads to the review of the new one.
    play(concat("tap dock_icon_shop\nwait 3s\nserver prices ", review.pricePercent, "\ntap ", review.pack,
                "\ntap purchase_confirm_btn\nwait PaymentChoiceAlert"));
    const auto& alert = dynamic_cast<const PaymentChoiceAlert&>(*popUps().top());
    std::vector<std::string> lines = split(alert.message(), "\n");
    // The first line of the message is not an amount; the lines after it are compared in order.
    lines.erase(lines.begin());
    EXPECT_EQ(lines, review.amounts);
}
// The numbers pick different plural forms. In Russian 5 takes the genitive plural, while 21 takes
// the singular. In Arabic one booster is written as a word without a digit, 3 takes the plural,
// and 11 and 400 take the singular noun.
INSTANTIATE_TEST_SUITE_P(Languages, PriceReviewTest,
                         testing::Values(ReviewCase{"ru", "coins_1", 25, {"400 монет", "5 кристаллов"}},
                                         ReviewCase{"ru", "coins_1", 105, {"400 монет", "21 кристалл"}},
                                         ReviewCase{"ar", "boost_extra_crew", 20, {"معزز واحد", "3 جواهر"}},
                                         ReviewCase{"ar", "coins_1", 55, {"400 عملة", "11 جوهرة"}}));

TEST_F(ShopTest, TheLoyaltyGemsAreClaimedFromTheLastPage) {
    enterLobby("level=5 gems=0");
    // The clock moves on by 31 days before the restart, so the shop is loaded at the later time.
    // The page index -1 counts from the end, and the pack has to go once its gems have arrived.
    play(
        "server clock 31d\nrestart\nwait scene SCENE_MENU\ntap dock_icon_shop\nwait 3s\ntap ShopPage#-1/ShopPack\nwait "
        "gems = 5\nwait no monthly_loyalty");
}

TEST_F(ShopTest, AChestThatWasBoughtAndNeverOpenedOpensInTheShop) {
    enterLobby("level=5");
    play("server chest me 2 slot=6\nserver chest me 3 slot=6\ntap dock_icon_shop");
    // Two chests are waiting, so the opening is played through twice; the wait after the loop
    // gives a third one time to appear, and none may.
    play(
        "repeat 2\nwait @tap_continue\nhold 400,300 2s\nwait 500ms\ntap 400,300\nwait 1s\nend\nwait 2s\nexpect no "
        "ChestOpenScreen");
}

TEST_F(ShopTest, TheDockStepsPageByPageAndWrapsBeforeTheLast) {
    enterLobby("level=5");
    play("tap dock_icon_shop\nwait 4s");
    // The row of pages is the screen's first child. If that changes, the cast throws here.
    auto& row = dynamic_cast<ShopPageRow&>(*menu().activeScreen<MenuShopScreen>()->childAt(0));
    const double end = row.maxHorizontalScrollPosition();
    std::set<double> pageStarts{end};
    // A page comes to rest 30 units in from the left of the view, but the row cannot go beyond its
    // end. Several of the last pages may therefore share the one stop at the end, which the set
    // keeps once.
    for (const DisplayObject* page : row.children())
        pageStarts.insert(std::min(end, page->x() - 30));

    std::vector<double> stops;
    // Taps on until the row is back at 0. The limit of ten stops ends the loop when the row never
    // wraps.
    do {
        play("tap dock_icon_shop\nwait 1s");
        stops.push_back(row.horizontalScrollPosition());
    } while (stops.back() > 0 && stops.size() < 10);
    ASSERT_GE(stops.size(), 3u);
    EXPECT_EQ(stops.back(), 0);
    EXPECT_EQ(stops.at(stops.size() - 2), end);
    // The wrap to 0 is left out; before it each stop has to lie strictly beyond the last one, so
    // that no tap leaves the row where it was.
    EXPECT_TRUE(std::ranges::is_sorted(stops.begin(), stops.end() - 1, std::less_equal<>{}) &&
                std::adjacent_find(stops.begin(), stops.end() - 1) == stops.end() - 1);
    for (const double stop : stops)
        EXPECT_TRUE(pageStarts.contains(stop)) << stop;

    // A second tap while the row is still moving steps on from where it is going.
    play("tap dock_icon_shop\ntap dock_icon_shop\nwait 1s");
    // The row stood at 0 after the wrap, so two quick taps have to end at the second stop. Counted
    // from the place it had reached in between, the second tap would lead only to the first stop.
    EXPECT_EQ(row.horizontalScrollPosition(), stops.at(1));
}

TEST_F(ShopTest, APackThatThisServerHidesKeepsItsPlaceInTheStagger) {
    enterLobby();
    // The social_follow pack comes first and is not shown here, so coins_x is second in the record
    // but the only pack to appear.
    const ShopPageListing record = readShopPage(parseJson(R"({"pageId": "shop_coins", "packages": [
        {"sku": "follow", "slotType": "social_follow", "price": 0, "currency": "gem"},
        {"sku": "coins_x", "price": 5, "currency": "gem", "contents": []}]})"));
    const Ref<ShopPage> page = stage().addChild(make<ShopPage>(record, true));
    // After 30 ms the page is still empty, and after some 70 ms coins_x is there. Had it moved up
    // into the hidden pack's place, it would have come earlier.
    play("wait 30ms");
    EXPECT_TRUE(page->packs().empty());
    play("wait 40ms");
    EXPECT_EQ(page->packs().size(), 1u);
    page->dispose();
}

// A pack keeps the height it was first given for as long as its page is built again from the same record, whatever the
// row's height has become since; the server's next record takes the row as it is. A height of its own is kept always.
TEST_F(ShopTest, APackKeepsItsFirstHeightUntilTheServerSendsItsPageAgain) {
    enterLobby();
    const UserShop config = readUserShop(parseJson(R"({"shopPages": [
        {"pageId": "special_offers", "packages": [{"sku": "offer_x", "price": 5, "currency": "gem", "contents": []}]},
        {"pageId": "shop_coins", "numRows": 2, "packages": [
            {"sku": "coins_x", "price": 5, "currency": "gem", "contents": []},
            {"sku": "coins_y", "price": 9, "currency": "gem", "contents": [], "panelHeight": 180}]}]})"));
    shopConfig() = config;
    const Ref<ShopPageRow> row = stage().addChild(make<ShopPageRow>());
    const auto heights = [&row] {
        std::map<std::string, double> heights;
        for (const ShopPack* pack : row->packs())
            heights[pack->package().sku] = pack->package().panelHeight;
        return heights;
    };
    // Held weakly, so the test does not keep an old page alive and can see it go.
    const auto offers = [&row] { return Weak<DisplayObject>(row->childByName("special_offers")); };
    // At a row height of 500 a pack without its own height gets 240, and at 420 it gets 200: half
    // of what is left after 20. The 180 of coins_y comes from its record and stays.
    const std::map<std::string, double> first{{"offer_x", 240}, {"coins_x", 240}, {"coins_y", 180}};
    row->setSize(1600, 500);
    row->refreshAllPages();
    EXPECT_EQ(heights(), first);

    row->setSize(1600, 420);
    Weak<DisplayObject> shown = offers();
    row->refreshOfferPages();
    row->refreshPage("shop_coins");
    // The row is lower now but the record is the same one, so the offers' page is still the same
    // object.
    EXPECT_EQ(shown.get(), offers().get());
    EXPECT_EQ(heights(), first);

    // The contents are equal, but assigning them counts as the server sending them again. The kept
    // heights lapse, the packs come out at 200, and the old offers' page is replaced.
    shopConfig() = config;
    row->refreshOfferPages();
    row->refreshPage("shop_coins");
    EXPECT_FALSE(shown);
    EXPECT_EQ(heights(), (std::map<std::string, double>{{"offer_x", 200}, {"coins_x", 200}, {"coins_y", 180}}));

    // Sent again unchanged, the offers are left as they are.
    shown = offers();
    shopConfig() = config;
    row->refreshOfferPages();
    EXPECT_EQ(shown.get(), offers().get());
    row->dispose();
}

// The daily deals are ordered in the configuration's own list, by number, so every later page built from it agrees.
TEST_F(ShopTest, TheDailyDealsAreOrderedByTheirPositionInTheShopsList) {
    enterLobby();
    shopConfig() = readUserShop(parseJson(R"({"shopPages": [{"pageId": "daily_deals", "numRows": 1, "packages": [
        {"sku": "ten", "positionIndex": 10, "price": 5, "currency": "gem", "contents": []},
        {"sku": "two", "positionIndex": 2, "price": 5, "currency": "gem", "contents": []},
        {"sku": "one", "positionIndex": 1, "price": 5, "currency": "gem", "contents": []}]}]})"));
    const Ref<ShopPageRow> row = stage().addChild(make<ShopPageRow>());
    row->setSize(1600, 500);
    row->refreshAllPages();
    // By number 2 comes before 10; compared as text, "10" would come before "2".
    const std::vector<std::string> order{"one", "two", "ten"};
    std::vector<std::string> shown;
    for (const ShopPack* pack : row->packs())
        shown.push_back(pack->package().sku);
    EXPECT_EQ(shown, order);
    std::vector<std::string> listed;
    // Read back from the shared configuration after the row was built, to show that the order is
    // not the row's alone.
    for (const PackListing& pack : findShopPage("daily_deals")->packs)
        listed.push_back(pack.sku);
    EXPECT_EQ(listed, order);
    row->dispose();
}

// While the pending overlay is held back, the confirmation stands until the purchase has ended.
TEST_F(ShopTest, TheConfirmationStaysUntilThePurchaseEnds) {
    enterLobby("level=5 gems=100");
    play("tap dock_icon_shop\nwait 3s");
    // Has to come before the purchase starts, or the pending overlay would come up during it.
    menu().activeScreen<MenuShopScreen>()->setPurchasePendingSuspended(true);
    // The tooltip is expected straight after the confirming tap, while the purchase is still under
    // way, and has to be gone once the coins are in.
    play(
        "tap coins_1\ntap purchase_confirm_btn\nexpect PurchaseConfirmTooltip\nwait coins > 200\nwait no "
        "PurchaseConfirmTooltip");
}

TEST_F(ShopTest, ATapOnASoldOutPackIsRefusedAndSaysWhy) {
    enterLobby("level=5 gems=100");
    play("tap dock_icon_shop\nwait 3s");
    // Made after the shop has opened, so the lines gathered come from the tap and what follows it.
    const LogWatch log;
    auto& pack = dynamic_cast<ShopPack&>(*drive::findAll("coins_1").at(0));
    pack.setSoldOut();
    // Dispatched on the pack itself and not as a touch, so the refusal has to come from the
    // handler, whether or not a sold out pack can still be touched.
    pack.dispatch(TRIGGERED);
    play("wait 500ms\nexpect no PurchaseConfirmTooltip");
    EXPECT_TRUE(log.has("Purchase blocked: item is sold out coins_1"));
}

// A tap on a pack is logged with its name, price and currency, and a confirmation tapped beside with its sku.
TEST_F(ShopTest, ATapAndADeclinedConfirmationAreLogged) {
    enterLobby("level=5 gems=100");
    play("tap dock_icon_shop\nwait 3s");
    const LogWatch log;
    // The point 200,400 lies beside the tooltip, and a tap there declines the purchase.
    play("tap coins_1\nexpect PurchaseConfirmTooltip\ntap 200,400\nwait no PurchaseConfirmTooltip");
    EXPECT_TRUE(log.has("Shop pack tapped:"));
    EXPECT_TRUE(log.has("You've Refused To buy shop Item: coins_1"));
}

// A page can be asked for before it is built; a page asked to be rebuilt is the only one that the next shop replaces.
TEST_F(ShopTest, APageIsScrolledToOnceItIsThereAndRebuiltWhenAsked) {
    enterLobby("level=5");
    play("tap dock_icon_shop");
    auto& shop = *menu().activeScreen<MenuShopScreen>();
    // Asked for right after the tap on the dock, with no wait for the pages, so the shop has to
    // remember the wish until the page exists.
    shop.scrollToPage("shop_coins");
    play("wait 4s");
    auto& row = dynamic_cast<ShopPageRow&>(*shop.childAt(0));
    EXPECT_GT(row.horizontalScrollPosition(), 0);
    shop.scrollToPage("daily_deals");
    play("wait 1s");
    const DisplayObject* deals = row.childByName("daily_deals");
    ASSERT_NE(deals, nullptr);
    // The page rests 30 units from the left of the view, or at the end of the row when that comes
    // first.
    EXPECT_EQ(row.horizontalScrollPosition(), std::min(row.maxHorizontalScrollPosition(), deals->x() - 30));

    // Both pages are watched before the refresh: the coins' old page has to go and a new one take
    // its name, while the chests' page stays the same object.
    const Weak<DisplayObject> coins = row.childByName("shop_coins");
    const Weak<DisplayObject> chests = row.childByName("shop_chests");
    shop.requestRefreshPage("shop_coins");
    // The request above only marks the page; the shop that arrives for this one is what replaces
    // it.
    ShopTraffic::instance().requestUserShop();
    play("wait 1s");
    EXPECT_FALSE(coins);
    EXPECT_NE(row.childByName("shop_coins"), nullptr);
    EXPECT_EQ(chests.get(), row.childByName("shop_chests"));
}

TEST_F(ShopTest, APackLaysItsItemsOutAtTheWidthItIsGivenLessItsSides) {
    enterLobby("level=5");
    play("tap dock_icon_shop\nwait 3s");
    ShopPackPanel& panel = dynamic_cast<ShopPack&>(*drive::findAll("coins_1").at(0)).panel();
    panel.setItemLayoutWidth(246);
    int atWidth = 0;
    // The predicate returns false for each child, so the search never stops early and serves as a
    // walk that counts the groups. 246 less 10 on each side makes 226.
    panel.findChildIf([&](DisplayObject& each) {
        atWidth += dynamic_cast<const LayoutGroup*>(&each) && each.width() == 226;
        return false;
    });
    EXPECT_EQ(atWidth, 2);
    // Less than the two sides together: 10 - 20 would be -10, and no group may be given a negative
    // width.
    panel.setItemLayoutWidth(10);
    EXPECT_FALSE(panel.findChildIf(
        [](DisplayObject& each) { return dynamic_cast<const LayoutGroup*>(&each) && each.width() < 0; }));
}

TEST(ShopRulesTest, OnlyTheSameRewardsAtTheSamePriceGoUnreviewed) {
    const Value pack = parseJson(
        R"({"price":5,"currency":"gem","contents":[{"itemType":"chest","itemId":2},{"itemType":"currency","itemId":"coin","quantity":9}]})");
    // The first change lists the items the other way round, writes numbers as text and spells out
    // a quantity of 1 that the pack leaves out. The rewards are the same, so no review is needed.
    // Each of the others alters one thing that the player agreed to.
    const std::pair<const char*, bool> changes[] = {
        {R"({"contents":[{"itemType":"currency","itemId":"coin","quantity":"9"},{"itemType":"chest","itemId":"2","quantity":1}]})",
         false},
        {R"({"contents":[{"itemType":"chest","itemId":2},{"itemType":"currency","itemId":"coin","quantity":8}]})",
         true},
        {R"({"contents":null})", true},
        {R"({"price":6})", true},
        {R"({"currency":"coin"})", true},
        {R"({"packageType":"mvp_piggy_bank"})", true},
    };
    // Each change is merged into a new copy of the pack, so the cases do not add up.
    for (const auto& [change, reviewed] : changes)
        EXPECT_EQ(ShopPurchaseController::needsReview(readPackListing(pack),
                                                      *readQuotedPack(Value(pack).merge(parseJson(change)))),
                  reviewed)
            << change;
}

TEST(ShopRulesTest, AFailureIsExplainedByItsMostDefiniteField) {
    // A reason code is matched without its trailing space. An unknown code still outranks a known
    // message and gives the general failure; a message outranks a status, and needs_resolution
    // outranks on_hold.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"key_reason_code":"INSUFFICIENT_FUNDS "})", "purchase_insufficient_funds"},
        {R"({"key_reason_code":"new","message":"insufficient_funds"})", "purchase_fail"},
        {R"({"message":"quote_expired","key_status":"canceled"})", "purchase_quote_expired"},
        {R"({"key_status":"on_hold","fulfillmentState":"needs_resolution"})", "purchase_requires_support"},
    };
    for (const auto& [failure, key] : cases)
        EXPECT_EQ(PurchaseFeedbackFormatter::reasonKey(readPurchaseFailure(parseJson(failure))), key) << failure;
}

TEST(ShopRulesTest, AnOfferKeepsItsIdentityWhateverTheOrderOfItsContents) {
    // An offer without an id of its own is known by its sku, its expiry and its contents together.
    const auto identity = [](const char* json) {
        return ShopOfferAttention::offerIdentity(readPackListing(parseJson(json)));
    };
    // The item ids 2 and "2" count as the same, as do the items and their members in another
    // order.
    EXPECT_EQ(identity(R"({"sku":"a","expirationTs":9,"contents":[{"itemType":"chest","itemId":"2"},)"
                       R"({"itemType":"currency","itemId":"coin","quantity":5}]})"),
              identity(R"({"sku":"a","expirationTs":9,"contents":[{"quantity":5,"itemId":"coin",)"
                       R"("itemType":"currency"},{"itemId":2,"itemType":"chest"}]})"));
    // As it is kept among the offers seen: the items in the order of their text, and the members of each by name.
    EXPECT_EQ(
        identity(R"({"sku":"a","expirationTs":9,"contents":[{"quantityColor":7,"quantity":5,"itemType":"currency",)"
                 R"("itemId":"coin","graphicID":"coins"},{"itemType":"chest","itemId":"2"}]})"),
        R"(legacy:["a",9,"[{\"graphicID\":\"coins\",\"itemId\":\"coin\",\"itemType\":\"currency\",)"
        R"(\"quantity\":5,\"quantityColor\":7},{\"itemId\":\"2\",\"itemType\":\"chest\"}]"])");
    // An offer's own id takes the place of the identity built from its contents. An id of 0 does
    // not count as one, and this pack has neither expiry nor contents to build from, so it gets
    // none.
    EXPECT_EQ(identity(R"({"sku":"a","specialOfferId":12})"), "id:12");
    EXPECT_EQ(identity(R"({"sku":"a","specialOfferId":0})"), "");
}

class PiggyBankButtonTest : public testing::Test, public ThemedStage {};

// The break button's title stands over the price, or alone in the button's middle when there is no price to show.
TEST_F(PiggyBankButtonTest, ShowsThePriceUnderItsTitleOrTheTitleAlone) {
    struct Case {
        std::optional<int> price;
        std::string priceText;
    };
    for (const char* language : {"en", "fa"}) {
        // The language is set before the popup is made, and before the expected texts are looked
        // up in the list of cases.
        speak(language);
        // A missing price and a negative one both leave the title alone. 0 is a price and reads as
        // free, and 400 is expected in the language's own digits.
        for (const auto& [price, priceText] :
             {Case{std::nullopt, ""}, Case{-5, ""}, Case{0, TextManager::getString("free")},
              Case{400, StringUtil::getLocalDigits("400")}}) {
            const auto popup = stage().addChild(make<PiggyBankPopup>(
                MvpPiggyBankState{.canPurchase = true, .bankId = 1, .capacityCoins = 1000, .price = price}));
            tick();
            const auto* button = popup->findChild<Sprite>("piggy_bank_break_btn");
            ASSERT_NE(button, nullptr);
            std::vector<const TextBox*> lines;
            // Gathers the text boxes that are shown and not empty, so a hidden or blank price line
            // does not count. The title is found before the price, which the indices below rely
            // on.
            button->findChildIf([&](DisplayObject& each) {
                if (const auto* box = dynamic_cast<TextBox*>(&each); box && box->isShown() && !box->text().empty())
                    lines.push_back(box);
                return false;
            });
            const Rect face = button->stageBounds();
            // The -99 only labels a missing price in the failure messages and differs from the
            // prices tested.
            const std::string context = concat(language, " price ", price.value_or(-99));
            if (priceText.empty()) {
                ASSERT_EQ(lines.size(), 1u) << context;
                EXPECT_EQ(lines[0]->text(), TextManager::getString("mvp_piggy_bank_break")) << context;
                EXPECT_NEAR(lines[0]->stageBounds().center().y, face.center().y, 1) << context;
            } else {
                ASSERT_EQ(lines.size(), 2u) << context;
                EXPECT_LT(lines[0]->stageBounds().center().y, face.center().y) << context;
                EXPECT_NE(lines[1]->text().find(priceText), std::string::npos) << context << ": " << lines[1]->text();
                EXPECT_GT(lines[1]->stageBounds().center().y, face.center().y) << context;
            }
            // Taken off the stage, so that the next case measures its own popup alone.
            popup->dispose();
        }
    }
}

TEST(ShopRulesTest, ThePiggyBanksTimeShowsItsTwoLargestUnits) {
    // Units are cut off, never rounded up: 59 seconds are 0 minutes, and 7,170 seconds, which are
    // 1 hour, 59 minutes and 30 seconds, do not become 2 hours. From a day on, the hours are the
    // smallest unit shown.
    EXPECT_EQ(PiggyBankPopup::formatRemaining(59'000), "0m");
    EXPECT_EQ(PiggyBankPopup::formatRemaining(7'170'000), "1h 59m");
    EXPECT_EQ(PiggyBankPopup::formatRemaining(26 * 3'600'000), "1d 2h");
}

}  // namespace

}  // namespace brannoc
