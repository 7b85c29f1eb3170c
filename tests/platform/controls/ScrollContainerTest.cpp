/*
 * Scrolls lists, nested pages, a mirrored row and a panel by finger, wheel and code, and checks
 * positions, events and ranges. Gestures are played frame by frame, so the speed of a slide
 * depends on its number of frames, and a throw needs advance() after the release to run out. Most
 * tests share one list whose content of 2000 in a window of 300 gives a range of 0 to 1700.
 */
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"

namespace brannoc {
namespace {

/// A 200 by 300 window onto twenty rows of 100.
class Scrolling : public ControlsFixture {
protected:
    Scrolling() {
        list->setSize(200, 300);
        for (int i = 0; i < 20; ++i)
            list->addChild(box(200, 100));
        tick();
    }

    // Members are set up in this order before the constructor's body runs: the list must come
    // before the counters that listen to it, and these already listen while the rows are added.
    Ref<ScrollContainer> list = stage().addChild(make<ScrollContainer>(VerticalLayout{}));
    const int& interactionEnds = count(*list, END_INTERACTION);
    const int& completions = count(*list, SCROLL_COMPLETE);
};

TEST_F(Scrolling, ADragCancelsThePressUnderItAndAThrowCoastsOn) {
    // The third row spans y 200 to 300, so the press at 250 lands on it.
    const int& rowTaps = count(*list->childAt(2), TRIGGERED);
    press({100, 250});
    slide({0, -100});
    // The content follows the finger by the full 100; no part of the way is lost to recognising
    // the drag.
    EXPECT_EQ(list->verticalScrollPosition(), 100);
    release();
    advance(4000);
    // Beyond the 100 that were dragged, the rest comes from the throw.
    EXPECT_GT(list->verticalScrollPosition(), 250);
    EXPECT_EQ(rowTaps, 0);
    EXPECT_EQ(interactionEnds, 1);
    EXPECT_EQ(completions, 1);

    list->setVerticalScrollPosition(0);
    tap({100, 250});
    tap({100, 350});
    EXPECT_EQ(rowTaps, 1);
}

TEST_F(Scrolling, TheEndsResistAndSpringBack) {
    press({100, 50});
    slide({0, 150});
    // Past the end the content follows at a third of the finger's way: 150 gives 50.
    EXPECT_NEAR(list->verticalScrollPosition(), -50, 1);
    release();
    advance(1000);
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    list->setVerticalScrollPosition(1600);
    press({100, 290});
    // The drag alone would end at 1690. Done in two frames it is fast enough to carry the list to
    // its end, where it must settle exactly.
    slide({0, -90}, 2);
    release();
    advance(2000);
    EXPECT_EQ(list->verticalScrollPosition(), 1700);
}

TEST_F(Scrolling, TheRangeFollowsTheContent) {
    list->scrollToPosition({}, 9999, 0.2);
    advance(500);
    EXPECT_EQ(list->verticalScrollPosition(), 1700);
    EXPECT_EQ(completions, 1);

    // Row by row the content shrinks: 1950 - 300 = 1650, and with the second row at half its
    // height 1900 - 300 = 1600. The position is pulled back with the range.
    list->childAt(0)->setHeight(50);
    tick();
    EXPECT_EQ(list->verticalScrollPosition(), 1650);
    list->childAt(1)->setScale(0.5);
    list->invalidate();
    EXPECT_EQ(list->maxVerticalScrollPosition(), 1600);
    list->disposeChildren();
    tick();
    EXPECT_EQ(list->verticalScrollPosition(), 0);
}

TEST_F(Scrolling, AListRemovedInMidDragStopsSilentlyAndWorksAgainLater) {
    press({100, 250});
    slide({0, -100});
    // The finger is still down here. The list drops the gesture without END_INTERACTION or
    // SCROLL_COMPLETE, and the movement that follows no longer reaches it.
    list->removeFromParent();
    EXPECT_FALSE(list->isScrolling());
    EXPECT_EQ(list->velocity(), Point());
    slide({0, -100});
    release();
    advance(1000);
    EXPECT_EQ(list->verticalScrollPosition(), 100);
    EXPECT_EQ(interactionEnds + completions, 0);

    stage().addChild(list);
    press({100, 250});
    slide({0, -100});
    EXPECT_EQ(list->verticalScrollPosition(), 200);
}

TEST_F(Scrolling, AListMayBeDisposedByAnyOfItsOwnEvents) {
    // Clears the place where the new lists are about to stand.
    list.disposeAndReset();
    for (const EventType<>* event : {&BEGIN_INTERACTION, &SCROLL, &END_INTERACTION, &SCROLL_COMPLETE}) {
        const Weak<ScrollContainer> doomed = stage().addChild(make<ScrollContainer>());
        doomed->setSize(200, 300);
        doomed->addChild(box(200, 2000));
        // The listener holds a Weak, so it does not keep the list alive. The gesture goes on after
        // the disposal, and the remaining steps must cope with a list that is gone.
        _owner.listen(*doomed, *event, [doomed] { doomed->dispose(); });
        tick();
        press({100, 250});
        slide({0, -100});
        release();
        advance(4000);
        EXPECT_FALSE(doomed) << event->name;
    }
}

TEST_F(Scrolling, NestedScrollersShareATouchByDirectionAndPagesSnap) {
    const Ref<ScrollContainer> pages = list->addChildAt(make<ScrollContainer>(SlideShowLayout{}), 0);
    pages->setSize(200, 200);
    pages->setSnapToPages(true);
    for (int i = 0; i < 3; ++i)
        pages->addChild(box(200, 200));
    tick();

    press({150, 100});
    // These 40 sideways give the touch to the pages. The mostly vertical step after it must not
    // hand it to the list.
    slide({-40, 0}, 4);
    slide({-10, -40}, 1);
    release();
    advance(1000);
    // The finger went only 50 of a page's 200, yet the throw carries it to the second page.
    EXPECT_EQ(pages->horizontalScrollPosition(), 200);
    EXPECT_EQ(pages->horizontalPageIndex(), 1);
    EXPECT_EQ(list->verticalScrollPosition(), 0);

    press({150, 150});
    // The other way round: the list takes the touch first, and the sideways movement then leaves
    // the pages alone.
    slide({0, -100});
    slide({-100, 0});
    EXPECT_EQ(list->verticalScrollPosition(), 100);
    EXPECT_EQ(pages->horizontalScrollPosition(), 200);
}

TEST_F(Scrolling, TheWheelScrollsUnlessScrollingIsOff) {
    stage().touches().wheel({100, 100}, {0, 2});
    advance(500);
    // One unit of the wheel scrolls by 90.
    EXPECT_EQ(list->verticalScrollPosition(), 180);
    list->setVerticalScrollPolicy(ScrollPolicy::Off);
    stage().touches().wheel({100, 100}, {0, 2});
    press({100, 250});
    slide({0, -100});
    EXPECT_EQ(list->verticalScrollPosition(), 180);
}

// Drawn as its mirror image, a row starts at the right: a finger and a sideways push move it the way they go on the
// screen.
TEST_F(Scrolling, AMirroredRowMovesTheWayItIsPushed) {
    const Ref<ScrollContainer> row = stage().addChild(make<ScrollContainer>(HorizontalLayout{}));
    row->setSize(200, 100);
    // Mirrored around its origin, the row at x 400 covers 200 to 400 on the stage.
    row->setScaleX(-1);
    row->setPosition(400, 0);
    for (int i = 0; i < 5; ++i)
        row->addChild(box(100, 100));
    tick();
    row->setHorizontalScrollPosition(200);
    press({300, 50});
    slide({-100, 0});
    // A push to the left lowers the position here, where it would raise it in a row that is not
    // mirrored.
    EXPECT_EQ(row->horizontalScrollPosition(), 100);
    release();
    // Lets the throw run out, or it would still move the row after the position is set.
    advance(1000);

    row->setHorizontalScrollPosition(100);
    stage().touches().wheel({300, 50}, {1, 0});
    advance(500);
    EXPECT_EQ(row->horizontalScrollPosition(), 10);
}

TEST_F(Scrolling, APanelMeasuresAroundItsHeaderAndMakesRoomForAFixedBar) {
    service<StyleRegistry>().define<Header>(styles::PANEL_HEADER, [](Header& header) { header.setHeight(72); });
    service<StyleRegistry>().defineDefault<ScrollBar>([](ScrollBar& bar) { bar.setThumbSkin(make<Quad>(8, 20)); });
    const Ref<Panel> panel = make<Panel>("Title");
    panel->setPadding(15);
    panel->setOuterPadding(2);
    panel->addChild(box(300, 200));
    // Width: 300 + 2 * 15 + 2 * 2 = 334. Height: 200 + 30 + 4 and the header's 72 make 306. The
    // content starts at 2 + 15 = 17 and 2 + 72 + 15 = 89.
    EXPECT_EQ(panel->bounds(), Rect(0, 0, 334, 306));
    EXPECT_EQ(panel->childAt(0)->boundsIn(*panel).topLeft(), Point(17, 89));

    panel->setMaxHeight(206);
    panel->setScrollBarMode(ScrollBarMode::Fixed);
    // The fixed bar takes its thumb's 8 from the width of 300. Of the height of 206, header and
    // paddings take 106, which leaves 100 for content of 200.
    EXPECT_EQ(panel->viewPort(), Rect(17, 89, 292, 100));
    EXPECT_EQ(panel->maxVerticalScrollPosition(), 100);
}

}  // namespace
}  // namespace brannoc
