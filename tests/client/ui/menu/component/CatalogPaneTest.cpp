/*
 * Checks how the pane asks to be closed and how it becomes a pop-up, on a bare themed stage with
 * touches and time driven by hand. The pane only sends CLOSE; it stays up until its owner takes it
 * away.
 */
#include "client/ui/menu/component/CatalogPane.h"

#include "client/ui/theme/ThemedStage.h"
#include "platform/controls/PopUps.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace brannoc {
namespace {

class CatalogPaneTest : public testing::Test, public ThemedStage {
protected:
    static void tap(Point point) {
        stage().touches().press(0, point);
        stage().touches().release(0, point);
    }
};

TEST_F(CatalogPaneTest, AsksToCloseFromItsButtonAndItsOverlayUnlessThatIsSwitchedOff) {
    const auto pane = make<CatalogPane>("", CatalogPaneShape{.styleName = "", .headerHeight = 0});
    int requests = 0;
    pane->listen(*pane, CLOSE, [&] { ++requests; });
    pane->setCloseEnabled(false);
    pane->show();
    tick();
    // Taps the close button, the overlay near the stage's corner, and the pane's own middle.
    // Enabled, the first two ask once each and the middle never does, which makes 2.
    const auto tapAround = [&] {
        tap(pane->findChild<Control>("catalogue_close_btn")->stageBounds().center());
        tap({5, 5});
        tap(pane->stageBounds().center());
    };

    tapAround();
    EXPECT_EQ(requests, 0);
    pane->setCloseEnabled(true);
    tapAround();
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(popUps().isPopUp(pane));
}

TEST_F(CatalogPaneTest, BecomesOnePopUpHoweverItIsShownAndLeavesNothingBehind) {
    const auto scene = stage().addChild(make<Sprite>());
    const auto pane = make<CatalogPane>("upgrade");
    const auto content = pane->addChild(make<Sprite>());
    pane->setHeight(300);
    scene->addChild(pane);
    pane->show();
    advance(300);
    EXPECT_EQ(popUps().count(), 1);
    // The height of 300 set before showing gives way to the pane's own.
    EXPECT_EQ(pane->height(), 460);
    // Showing moves the pane out of its parent, and its content goes along.
    EXPECT_EQ(scene->numChildren(), 0);
    EXPECT_TRUE(content->isOnStage());
    EXPECT_EQ(pane->alpha(), 1);

    pane->dispose();
    pane->show();
    // The scene alone is left: a disposed pane adds nothing when shown again.
    EXPECT_EQ(stage().numChildren(), 1);
}

}  // namespace
}  // namespace brannoc
