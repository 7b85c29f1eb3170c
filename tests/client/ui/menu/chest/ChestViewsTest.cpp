/*
 * Plays the chest pane, its reward list and the chest slot in a running lobby against the test
 * server. A test first has the server give a chest, then builds a view from the record that
 * ChestData holds, and moves on by scripted taps and waits. The pane itself only sends events: the
 * fixture turns the start of an unlock into a request to the inventory manager and counts the
 * openings.
 */
#include "client/manager/inventory/PlayerInventoryManager.h"
#include "client/server/model/ChestData.h"
#include "client/ui/general/TwoLineButton.h"
#include "client/ui/menu/LobbyFixture.h"
#include "client/ui/menu/chest/ChestArt.h"
#include "client/ui/menu/chest/ChestCatalog.h"
#include "client/ui/menu/chest/ChestRewardList.h"
#include "client/ui/menu/chest/ChestSlot.h"
#include "client/ui/menu/component/CatalogItem.h"
#include "client/ui/skeleton/AnimatedSkeleton.h"
#include "client/ui/text/TextBox.h"
#include "platform/display/Tween.h"

namespace brannoc {
namespace {

class ChestViewsTest : public LobbyFixture {
protected:
    // The wait lets the chest arrive in ChestData; record() takes the front of that list and needs
    // it filled.
    void enterWithChest(const std::string& options) {
        enterLobby(options);
        play("server chest $me 2\nwait 1s");
    }
    // A copy, so a test may alter it without touching ChestData, and must call again to see a
    // later state.
    static ChestRecord record() { return ChestData::instance().chests()->front(); }

    // A price makes the pane one for sale; without it the pane is for the chest the player holds.
    // The listeners are in place before the pane shows.
    Ref<ChestCatalog> showPane(std::optional<int> price = {}) {
        const auto pane = make<ChestCatalog>(record(), 0, true, price);
        pane->listen(*pane, CHEST_UNLOCK_START, [] { PlayerInventoryManager::instance().requestChestUnlock(0); });
        pane->listen(*pane, CHEST_UNLOCKED, [this] { ++openings; });
        pane->show();
        return pane;
    }

    // Counts over all panes a test shows, not for one pane.
    int openings = 0;
};

TEST_F(ChestViewsTest, ThePaneOpensAChestWhoseCountdownItHasShown) {
    enterWithChest("level=1");
    showPane();
    // The clock's jump and the first wait bring the countdown to 19 min 30 s, which is too early.
    // Another 35 s pass 20 min, and the chest opens once, with no further tap.
    play(
        "expect no chest_catalogue_boost_btn\ntap chest_catalogue_unlock_btn\nwait DigitalRain\nserver clock 19m\nwait "
        "30s");
    EXPECT_EQ(openings, 0);
    play("wait 35s");
    EXPECT_EQ(openings, 1);
}

TEST_F(ChestViewsTest, GemsMakeAChestReadyToOpenButAPaneForSaleOnlyReportsTheTap) {
    enterWithChest("gems=7");
    showPane(8);
    // One gem short of the price of 8: the first back closes the shortage notice, the second the
    // pane.
    play("tap chest_catalogue_instant_btn\nwait @gem_shortage\nback\nback\nexpect no ChestCatalog");
    showPane(7);
    // The 7 gems would cover this price, yet they stay, since nothing here answers the pane's
    // report.
    play("tap chest_catalogue_instant_btn\nwait 1s\nexpect gems = 7\nback");
    const auto pane = showPane();
    // Now the gems are spent, 7 down to 2, and the chest is ready. Unlike a countdown that runs
    // out, this does not open it: that takes the tap below.
    play("tap chest_catalogue_instant_btn\nwait gems = 2\nwait chest_catalogue_unlock_btn/@chest_action_open\nwait 1s");
    EXPECT_EQ(openings, 0);
    // Nothing is left to stand under the word, which stands in the middle of the button.
    const auto* open = pane->findChild<TwoLineButton>("chest_catalogue_unlock_btn");
    ASSERT_NE(open, nullptr);
    const auto* word = open->findChild<TextBox>();
    ASSERT_NE(word, nullptr);
    const Rect face = open->bounds();
    // The word is measured in the space of the button's parent, as the button's own bounds are, so
    // that the two middles compare.
    const Rect label = word->boundsIn(*open->parent());
    EXPECT_NEAR(label.y + label.height / 2, face.y + face.height / 2, 2);
    play("tap chest_catalogue_unlock_btn");
    EXPECT_EQ(openings, 1);
}

// The second tap of a double tap on the start button, which lands where the buttons have just changed, buys nothing.
TEST_F(ChestViewsTest, TheInstantButtonTakesNoTapRightAfterTheStartButtonLeaves) {
    enterWithChest("gems=50");
    showPane();
    play(
        "tap chest_catalogue_unlock_btn\nwait DigitalRain\ntap chest_catalogue_instant_btn\nwait 1s\nexpect gems = 50");
    // The same button a second later does buy, so the tap before was refused for its timing and
    // not for want of gems.
    play("tap chest_catalogue_instant_btn\nwait gems < 50");
}

TEST_F(ChestViewsTest, TheRewardsStandOneUnderAnotherAndWhole) {
    enterWithChest("");
    const auto pane = showPane();
    play("wait 1s");
    const auto* list = pane->findChild<ChestRewardList>();
    ASSERT_NE(list, nullptr);
    std::vector<const CatalogItem*> rows;
    // Headings and other lines share the content with the rows; the cast keeps the rows, in child
    // order.
    for (const DisplayObject* child : list->content().children())
        if (const auto* row = dynamic_cast<const CatalogItem*>(child))
            rows.push_back(row);
    ASSERT_GE(rows.size(), 3u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_DOUBLE_EQ(rows[i]->x(), rows[0]->x());
        EXPECT_GT(rows[i]->y(), rows[i - 1]->y());
    }
    // The amount comes before its chance, and a list longer than its room shows no line cut in two.
    EXPECT_TRUE(rows[0]->value().starts_with("70 ~ 110")) << rows[0]->value();
    EXPECT_TRUE(rows[0]->value().ends_with("%")) << rows[0]->value();
    EXPECT_DOUBLE_EQ(rows[0]->x(), 0);
    for (const DisplayObject* line : list->content().children()) {
        // Lines that start below the visible height are reached by scrolling; one that starts
        // within it must also end within it.
        if (line->y() < list->height()) {
            EXPECT_LE(line->y() + line->height(), list->height());
        }
    }
}

// From the right, the headings and the rows start at the right, clear of the scroll bar.
TEST_F(ChestViewsTest, TheRewardsStartOnTheRightInPersian) {
    play("language fa");
    enterWithChest("");
    const auto pane = showPane();
    play("wait 1s");
    const auto* list = pane->findChild<ChestRewardList>();
    ASSERT_NE(list, nullptr);
    const auto* row = list->content().findChild<CatalogItem>();
    ASSERT_NE(row, nullptr);
    // The row's right edge lies 12 to 20 units short of the content's: at a width of 300, between
    // 280 and 288.
    EXPECT_GT(row->x() + row->width(), list->content().width() - 20);
    EXPECT_LE(row->x() + row->width(), list->content().width() - 12);
    const auto* heading = list->content().findChild<TextBox>();
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->format().textAlign, HAlign::Right);
}

TEST_F(ChestViewsTest, AWonChestFliesInUnlessTheSlotMovesOn) {
    enterWithChest("");
    const auto slot = menu().addChild(make<ChestSlot>(0));
    Sprite& carrier = Root::instance()->bondDisplayContainer();
    // The interrupted run comes first, so the second also shows that a cleared slot takes a new
    // chest.
    for (const bool interrupted : {true, false}) {
        // The slot is not handed this chest; it has to find it in the carrier, and ends up holding
        // this very object.
        const auto won = carrier.addChild(makeChestArt(2));
        slot->setChestData(record(), true);
        if (interrupted)
            slot->clearSlot();
        play("wait 2s");
        EXPECT_EQ(carrier.numChildren(), 0);
        EXPECT_EQ(slot->contains(won), !interrupted);
        EXPECT_EQ(slot->getChest(), interrupted ? nullptr : won.get());
    }
}

// A wiggle asked for while one runs starts again, and either way the chest ends at its own size.
TEST_F(ChestViewsTest, AChestWigglesAgainWhileItWiggles) {
    enterWithChest("");
    const auto slot = menu().addChild(make<ChestSlot>(0));
    slot->setChestData(record());
    const DisplayObject& chest = *slot->findChild<AnimatedSkeleton>();
    // Read before the first wiggle, as the scale moves during one.
    const double size = chest.scaleX();
    slot->wiggleChest();
    play("wait 500ms");
    slot->wiggleChest();
    play("wait 600ms");
    // 1100 ms after the first wiggle and 600 ms after the second, it still moves; at 1600 ms it
    // has stopped.
    EXPECT_TRUE(isTweening(chest));
    play("wait 500ms");
    EXPECT_FALSE(isTweening(chest));
    EXPECT_DOUBLE_EQ(chest.scaleX(), size);
    EXPECT_DOUBLE_EQ(chest.scaleY(), size);
}

TEST_F(ChestViewsTest, WithoutAnInventoryTheSlotCountsDownByItself) {
    play("server fault legacy-chests");
    enterWithChest("");
    PlayerInventoryManager::instance().requestChestUnlock(0);
    play("wait 1s");
    ChestRecord unlocking = record();
    EXPECT_EQ(unlocking.state, ChestState::Unlocking);
    // Only the slot's copy is shortened. With 3 s left, the chest is still unlocking after 2 s and
    // ready after 4 s, and it is ChestData's own record that changes.
    unlocking.remainingSeconds = 3;
    const auto slot = menu().addChild(make<ChestSlot>(0));
    slot->setChestData(unlocking);
    play("wait 2s");
    EXPECT_EQ(record().state, ChestState::Unlocking);
    play("wait 2s");
    EXPECT_EQ(record().state, ChestState::Ready);
}

}  // namespace
}  // namespace brannoc
