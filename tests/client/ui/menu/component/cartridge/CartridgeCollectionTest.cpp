/*
 * Runs the card grid on a stage for a player who owns every card, with frames and touches played
 * by the test. Updates either build the grid card by card over several frames or complete it at
 * once, and each CARD_SELECTED is logged by card id. The cases follow what survives an update,
 * when a touch counts as a selection, and how a card's progress and options keep up with it.
 */
#include "client/ui/menu/component/cartridge/CartridgeCollection.h"

#include "client/lang/LanguageLoader.h"
#include "client/ui/menu/component/cartridge/CardStage.h"
#include "client/ui/menu/component/cartridge/CartridgeOptions.h"
#include "client/ui/menu/component/cartridge/CartridgeProgressBar.h"
#include "client/ui/text/AsSeen.h"
#include "client/ui/text/TextBox.h"
#include "platform/controls/Toast.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class CartridgeCollectionTest : public testing::Test, public CardStage {
protected:
    CartridgeCollectionTest() {
        grid->resizeViewport(800, 720);
        grid->listen(*grid, CARD_SELECTED, [this](Cartridge* card) { selected.push_back(card->id()); });
    }

    // A tap when drag is left at zero, since the moves then stay on the starting point; {0, -40}
    // moves the finger by -12, -24 and -40, one step per frame. The first tick lays the grid out
    // before the card's position is read.
    void touch(std::string_view id, Point drag = {}) {
        tick();
        const Point start = grid->getCartridgeById(id)->stageBounds().center();
        stage().touches().press(0, start);
        for (const double share : {0.3, 0.6, 1.0}) {
            tick();
            stage().touches().move(0, start + drag * share);
        }
        stage().touches().release(0, start + drag);
    }

    Ref<CartridgeCollection> grid = stage().addChild(make<CartridgeCollection>());
    std::vector<std::string> selected;
};

TEST_F(CartridgeCollectionTest, AnInterruptedBuildReusesItsCardsAndDropsOthersOnlyAtTheEnd) {
    grid->updateData(weapons(), {.incremental = true});
    // An incremental build adds one card per frame, so five frames give five children.
    tick(5);
    ASSERT_EQ(grid->numChildren(), 5);
    // Weak references let the test see when the grid lets go of a card without keeping it alive.
    const Weak<Cartridge> dropped = grid->cartridges()[0];
    const Weak<Cartridge> kept = grid->cartridges()[4];

    grid->updateData(weapons(), {.excluded = {dropped->id()}, .incremental = true});
    tick(5);
    // The excluded card outlives the start of the new build and goes only when that has ended.
    EXPECT_TRUE(dropped);
    advance(1000);
    EXPECT_FALSE(dropped);
    // With the first card gone the fifth moves up to index 3, and it is the same object, not a new
    // one.
    EXPECT_EQ(grid->cartridges()[3], kept.get());
    EXPECT_EQ(grid->getCartridgeById("none"), nullptr);
    EXPECT_EQ(std::ssize(grid->cartridges()), grid->numChildren());
}

// A grid taken off the stage in the middle of a build keeps what it has, and only the next update completes it.
TEST_F(CartridgeCollectionTest, LeavingTheStageEndsABuild) {
    grid->updateData(weapons(), {.incremental = true});
    tick(3);
    ASSERT_EQ(grid->numChildren(), 3);
    // The fixture's own reference keeps the grid alive while it is off the stage.
    stage().removeChild(grid.get());
    stage().addChild(grid);
    advance(1000);
    EXPECT_EQ(grid->numChildren(), 3);

    grid->updateData(weapons(), {});
    EXPECT_GT(grid->numChildren(), 3);
}

TEST_F(CartridgeCollectionTest, OnlyATapOnAUsableCardSelectsIt) {
    grid->updateData(weapons(), {.disabledReasons = {{"dart", "decked_already"}}});
    touch("dart");
    EXPECT_NE(service<Toasts>().current(), nullptr);

    touch("shell");
    touch("bouncer");
    // Choosing the bouncer has taken the selection away from the shell.
    EXPECT_FALSE(grid->getCartridgeById("shell")->isSelected());
    touch("heavy_shell", {0, -40});
    // This one only catches the grid as it glides on.
    ASSERT_TRUE(grid->isScrolling());
    touch("heavy_shell");
    EXPECT_EQ(selected, (std::vector<std::string>{"shell", "bouncer"}));
}

// A card chosen for the player is announced as a tap would, but a tap on it afterwards chooses it again.
TEST_F(CartridgeCollectionTest, ACardSelectedForThePlayerIsSelectedAgainByATap) {
    grid->updateData(weapons());
    grid->selectSpecific("bouncer");
    touch("bouncer");
    EXPECT_EQ(selected, (std::vector<std::string>{"bouncer", "bouncer"}));
    // This card was already chosen by the player's own tap, so nothing more is announced.
    touch("bouncer");
    EXPECT_EQ(selected.size(), 2u);
}

// On the screen the copies held stand on the left in every language, as in the experience bar, whichever way the
// text is written.
TEST_F(CartridgeCollectionTest, ProgressShowsTheCopiesHeldOnTheLeft) {
    for (const auto& [language, written] : {std::pair{"en", "3 / 4"}, {"fa", "4 / 3"}}) {
        SCOPED_TRACE(language);
        LanguageLoader::instance().changeLanguage(language);
        // The cards are made anew so that their texts are written in the language just set.
        grid->updateData(weapons(), {.recreate = true});
        tick();
        const auto* bar = grid->getCartridgeById("shell")->findChild<CartridgeProgressBar>();
        ASSERT_NE(bar, nullptr);
        const TextBox& text = *bar->findChild<TextBox>();
        // The fixture's shell holds 3 copies of the 4 it needs; the stored order is reversed for
        // Persian, the order seen is not.
        EXPECT_EQ(text.text(), written);
        EXPECT_EQ(asSeen(text.textField()), "3 / 4");
    }
}

TEST_F(CartridgeCollectionTest, OptionsFollowTheirCardOutOfViewAndEndWithIt) {
    grid->updateData(weapons());
    Cartridge& card = *grid->cartridges().front();
    // Held weakly, so that the last check can tell whether the options are gone.
    const Weak<CartridgeOptions> options = stage().addChild(make<CartridgeOptions>(card, CardActions{}));

    grid->setVerticalScrollPosition(600);
    tick();
    EXPECT_FALSE(options->isVisible());
    grid->setVerticalScrollPosition(30);
    tick();
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->stageBounds(), card.stageBounds());

    // Excluding the card removes it from the grid, and the options made for it must go too.
    grid->updateData(weapons(), {.excluded = {card.id()}});
    EXPECT_FALSE(options);
}

}  // namespace
}  // namespace brannoc
