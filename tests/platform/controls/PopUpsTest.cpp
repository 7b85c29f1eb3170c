/*
 * Drives alerts, callouts, toasts, a picker and modal overlays on a real stage through simulated
 * touches and time. The tests look at where a pop-up stands, what closes it, in which order its
 * events come and what is left on the stage afterwards. Pop-ups are mostly held through Weak, so
 * the tests can see them vanish and do not keep them alive. Layout and animation move on only with
 * tick() and advance(), so these come before checks that depend on them.
 */
#include "platform/controls/PopUps.h"

#include "platform/controls/Alert.h"
#include "platform/controls/Callout.h"
#include "platform/controls/ControlsFixture.h"
#include "platform/controls/List.h"
#include "platform/controls/Toast.h"
#include "platform/host/StageCamera.h"

#include <cmath>

namespace brannoc {
namespace {

using PopUpLayer = ControlsFixture;

TEST_F(PopUpLayer, AnAlertRunsTheActionThenClosesAndLeavesNothingBehind) {
    // Without this first alert, the services it creates would be counted as leftovers below.
    Alert::show({})->dispose();  // the services that last
    tick();
    const std::size_t objects = Object::liveCount();
    std::string log;
    // A Ref here would keep the alert alive and spoil the final count of live objects.
    const Weak<Alert> alert =
        Alert::show({.title = "Leave", .message = "Sure?", .buttons = {{"No"}, {"Yes", [&] { log += "action "; }}}});
    // The index is read while CLOSE is being raised, so the alert and its choice must still be
    // there for the listener. Index 1 is the second button.
    _owner.listen(*alert, CLOSE, [&] { log += "close" + std::to_string(*alert->chosenIndex()); });
    EXPECT_NEAR(alert->bounds().center().x, 800, 0.5);
    tap(*alert->buttonAt(1));
    EXPECT_EQ(log, "action close1");
    EXPECT_EQ(stage().numChildren(), 0);
    EXPECT_EQ(Object::liveCount(), objects);
}

TEST_F(PopUpLayer, AnAlertWrapsAtItsWidestAndKeepsItsButtonsInside) {
    service<StyleRegistry>().defineDefault<Alert>([](Alert& alert) { alert.setMaxWidth(300); });
    // Two buttons of 180 side by side would take 360, more than the 300 that the alert may have.
    service<StyleRegistry>().defineDefault<Button>([](Button& button) { button.setSkin(make<Quad>(180, 60)); });
    const Ref<Alert> alert = Alert::show({.message = "Short", .buttons = {{"A"}, {"B"}}});
    const double height = alert->height();
    alert->setMessage("A message of so many words that it cannot possibly fit on a single line of the alert");
    tick();
    EXPECT_EQ(alert->width(), 300);
    EXPECT_GT(alert->height(), height);
    // The alert has to grow with its message; a range above 0 would mean that it scrolls instead.
    EXPECT_EQ(alert->maxVerticalScrollPosition(), 0);
    EXPECT_TRUE(alert->stageBounds().contains(alert->buttonAt(1)->stageBounds()));
    // Having grown, it must be centred anew on the 720 high stage.
    EXPECT_NEAR(alert->bounds().center().y, 360, 0.5);
}

TEST_F(PopUpLayer, APopUpMayBeDisposedByItsOwnButtonOrItsOverlay) {
    // The box fills the whole stage, so a touch that slips past an overlay is counted here.
    const int& tapsBeneath = count(*stage().addChild(box(1600, 720)), TRIGGERED);
    popUps().setOverlayFactory([] {
        const Ref<Button> overlay = makeOverlay(0.9);
        // The overlay disposes its own pop-up from inside its own event, and so takes part in its
        // own removal while the event is still being raised.
        overlay->listen(*overlay, TRIGGERED, [] { popUps().top()->dispose(); });
        return overlay;
    });
    const Weak<Alert> lower = Alert::show({.buttons = {{"Clear", [] { popUps().disposeAll(); }}}});
    const Weak<Alert> upper = Alert::show({.message = "Above"});
    const int& closes = count(*upper, CLOSE);

    // The corner lies outside both alerts and hits the overlay of the upper one. Disposing a
    // pop-up this way raises no CLOSE, unlike closing it.
    tap({5, 5});
    EXPECT_FALSE(upper);
    EXPECT_EQ(closes, 0);
    // This action runs disposeAll() while the button that raised it is still handling the tap.
    // Afterwards only the box is left on the stage.
    tap(*lower->buttonAt(0));
    EXPECT_EQ(popUps().count(), 0);
    EXPECT_EQ(stage().numChildren(), 1);
    EXPECT_EQ(tapsBeneath, 0);
}

TEST_F(PopUpLayer, APopUpThatFailsToBuildTakesItsOverlayWithIt) {
    const Ref<Panel> broken = make<Panel>();
    // Setting the factory does not run it: the exception has to come out of add(), when the pop-up
    // is already on its way to the stage.
    broken->setHeaderFactory([]() -> Ref<Control> { throw std::runtime_error("no header"); });
    EXPECT_THROW(popUps().add(broken), std::runtime_error);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(PopUpLayer, ACalloutStaysOnTheStageAndGoesWithItsAnchor) {
    const Ref<Button> anchor = stage().addChild(box(40, 40));
    anchor->setPosition(10, 10);
    const Weak<Callout> callout = Callout::show(box(200, 100), *anchor);
    // Centred under the anchor, whose middle is at x 30, the box would start at -70, so it is held
    // at 0. Its top touches the anchor's lower edge, 10 + 40 = 50.
    EXPECT_EQ(callout->bounds(), Rect(0, 50, 200, 100));
    anchor->setPosition(800, 670);
    tick();
    // Below the anchor there are only 10 left of the 720, so the callout moves above it: 670 - 100
    // = 570. The middle at 820 puts its left edge at 720.
    EXPECT_EQ(callout->bounds(), Rect(720, 570, 200, 100));

    const int& closes = count(*callout, CLOSE);
    anchor->removeFromParent();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(popUps().count(), 0);
    // For an anchor that is off the stage, show() still returns an object, but one already
    // disposed.
    EXPECT_TRUE(TextCallout::show("Late", *anchor)->isDisposed());
}

TEST_F(PopUpLayer, ACalloutStandsAsideFromWhatMustStayInView) {
    const Ref<Button> anchor = stage().addChild(box(40, 40));
    anchor->setPosition(780, 600);  // the callout above it spans 700 to 900
    // Sums the hidden area over all rectangles, so two positions can be compared even when neither
    // is free of overlap.
    const auto covered = [](const Rect& box, const std::vector<Rect>& areas) {
        double area = 0;
        for (const Rect& clear : areas)
            area += box.intersection(clear).width * box.intersection(clear).height;
        return area;
    };
    struct Case {
        std::vector<Rect> keepClear;
        // NAN means that the box has to move. As NAN equals nothing, not even itself, it is tested
        // with isnan().
        double left;  ///< where the box stands when it may stay where it is
    };
    // In the middle the box covers x 700 to 900 and y 500 to 600. The area from 860 to 920 can be
    // avoided by moving left to 660 or less. In the last case only 180 are free between 680 and
    // 860, too few for 200: the middle hides 40 by 40, which is 1600, while a left edge between
    // 660 and 680 hides 20 by 40, which is 800.
    const Case cases[] = {
        {{}, 700},
        {{{550, 450, 100, 100}}, 700},
        {{{860, 480, 60, 60}}, NAN},
        {{{720, 480, 40, 60}}, NAN},
        // Both sides are covered: it hides less than it would in the middle.
        {{{620, 480, 60, 60}, {860, 480, 90, 60}}, NAN},
    };
    for (const Case& test : cases) {
        const Weak<Callout> callout =
            Callout::show(box(200, 100), *anchor, {.sides = {Side::Top}, .keepClear = test.keepClear});
        tick();
        const Rect bounds = callout->bounds();
        SCOPED_TRACE(testing::Message() << bounds.x);
        EXPECT_EQ(bounds.y, 500);
        // The anchor's middle is at 800, and the box must reach more than 10 beyond it on both
        // sides.
        EXPECT_TRUE(bounds.x < 790 && bounds.right() > 810) << "it still reaches over the anchor's middle";
        if (!std::isnan(test.left))
            EXPECT_EQ(bounds.x, test.left);
        else if (test.keepClear.size() == 1)
            EXPECT_EQ(covered(bounds, test.keepClear), 0);
        else
            EXPECT_LT(covered(bounds, test.keepClear), covered({700, 500, 200, 100}, test.keepClear));
        callout->close();
    }
}

TEST_F(PopUpLayer, ACalloutClosesForATouchElsewhereButNotForTheOneThatOpenedIt) {
    const Ref<Button> anchor = stage().addChild(box(40, 40));
    Weak<Callout> callout;
    // The callout opens at the start of the touch, so the rest of that same touch, its release
    // included, reaches a stage where the callout is already open.
    _owner.listen(*anchor, TOUCH, [&](const Touch& touch) {
        if (touch.began())
            callout = Callout::show(box(200, 100), *anchor);
    });
    tap(*anchor);
    ASSERT_TRUE(callout);
    tap(*callout);
    // The nested callout is anchored to the first one, so a touch on it must not count as a touch
    // elsewhere for its anchor.
    tap(*TextCallout::show("Nested", *callout));
    EXPECT_EQ(popUps().count(), 2);
    tap({900, 600});
    EXPECT_EQ(popUps().count(), 0);
}

TEST_F(PopUpLayer, ToastsTakeTurnsThroughASceneChange) {
    Toast::show("First", 0.5);
    Toast::show("Second", 1);
    advance(300);
    // Purging the animations and disposing all pop-ups stands for the scene change. The toast and
    // the one waiting behind it must outlast both.
    loop().animations().purge();
    popUps().disposeAll();
    EXPECT_EQ(service<Toasts>().current()->message(), "First");
    // The toast stands in the middle of the stage, yet a touch there goes through it to the stage.
    EXPECT_EQ(stage().pick({800, 360}), &stage());
    advance(500);
    EXPECT_EQ(service<Toasts>().current()->message(), "Second");
    advance(1200);
    EXPECT_EQ(service<Toasts>().current(), nullptr);
}

// A short notice over a modal pane, such as the one that a claimed reward brings: it is at full strength from the end
// of its fade in to the end of its time, and above the pane and its dim, which lie under the stage's overlay.
TEST_F(PopUpLayer, AToastOverAPaneStandsAboveItAtFullStrengthForAllOfItsTime) {
    const Ref<Quad> pane = popUps().add(make<Quad>(600, 400), {.modal = true, .centered = true});
    const Weak<Toast> toast = Toast::show("Reward claimed", 0.7);
    advance(150);
    // Samples every 50 ms, from 150 up to and including 750. The loop ends at 800 ms, and the 200
    // after it leave time to fade out.
    for (int shown = 150; shown <= 750; shown += 50) {
        EXPECT_EQ(toast->alpha(), 1) << shown << " ms";
        advance(50);
    }
    bool inOverlay = false;
    // Walks up the parents, since the toast need not be a direct child of the overlay.
    for (const DisplayObject* above = toast->parent(); above; above = above->parent())
        inOverlay = inOverlay || above == &stage().overlay();
    EXPECT_TRUE(inOverlay);
    EXPECT_EQ(pane->parent(), &stage());
    advance(200);
    EXPECT_FALSE(toast);
}

TEST_F(PopUpLayer, AToastStandsClearOfAnOpenAlertAndEndsWhereNoBandHasRoom) {
    service<StyleRegistry>().defineDefault<Alert>([](Alert& alert) { alert.setMaxWidth(600); });
    // Compares in stage coordinates, as the two have different parents.
    const auto clear = [](const DisplayObject& toast, const DisplayObject& alert) {
        return !toast.stageBounds().intersects(alert.stageBounds());
    };
    const Weak<Toast> toast = Toast::show("We have sent you a code.", 3);
    advance(200);
    EXPECT_NEAR(toast->stageBounds().center().y, 360, 0.5);

    // An alert that opens under a toast already shown, and one shown while an alert is up.
    const Weak<Alert> alert =
        Alert::show({.title = "Connection error", .message = "Please retry.", .buttons = {{"Retry"}}});
    advance(50);
    EXPECT_TRUE(clear(*toast, *alert));
    EXPECT_LT(toast->stageBounds().bottom(), alert->stageBounds().y);
    // Toasts take turns, so the first has to go before the next can be shown.
    toast->close();
    const Weak<Toast> next = Toast::show("Reward claimed", 1);
    advance(50);
    EXPECT_TRUE(clear(*next, *alert));

    alert->close();
    advance(50);
    EXPECT_NEAR(next->stageBounds().center().y, 360, 0.5);

    // A height of 700 on a stage of 720 leaves 20 in all for a toast. It then ends early: only
    // about 150 ms of its second have passed.
    const Ref<Alert> tall = Alert::show({.message = "Long"});
    tall->setMinHeight(stage().height() - 20);
    advance(50);
    EXPECT_FALSE(next);
    EXPECT_EQ(service<Toasts>().current(), nullptr);
}

TEST_F(PopUpLayer, APickerDropsItsListDownAndClosesItOnAChoiceOrWithItself) {
    const Ref<PickerList> picker = stage().addChild(make<PickerList>());
    picker->setSize(200, 50);
    picker->setPrompt("Choose");
    picker->setItems({"Bug", "Idea"});
    const int& changes = count(*picker, CHANGE);
    tap(*picker);
    // The picker is 50 high, so its list starts right at its lower edge.
    EXPECT_EQ(picker->list()->y(), 50);
    tap(*picker->list()->childAt(1));
    EXPECT_EQ(picker->button().label(), "Idea");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(popUps().count(), 0);

    // The list is open again when the picker goes, and has to leave the stage with it.
    tap(*picker);
    picker->dispose();
    tick();
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(PopUpLayer, AnOverlayDimsWhatLiesBeneathByItsAlpha) {
    // Both sample points below must lie within this small picture.
    stage().setScreenSize(160, 72);
    stage().setBackground(COLOR_WHITE);
    StageCamera camera;
    for (const double alpha : {0.5, 0.7, 0.8, 0.9}) {
        SCOPED_TRACE(alpha);
        // Green has neither red nor blue, so a sample that hit the pop-up and not the overlay
        // would read 0 and fail.
        auto popUp = make<Quad>(10, 10, 0x00FF00);
        popUps().add(popUp, {.overlay = makeOverlay(alpha)});
        tick();
        const Bitmap picture = camera.capture();
        // Black of the given alpha over white leaves 255 * (1 - alpha): 51 for 0.8. The tolerance
        // of 2 allows for rounding in the blending.
        const int dimmed = static_cast<int>(std::lround(255 * (1 - alpha)));
        for (const auto& [x, y] : {std::pair{2, 2}, std::pair{150, 60}}) {
            const Color seen = picture.colorAt(x, y);
            EXPECT_NEAR(redOf(seen), dimmed, 2) << x << "," << y;
            EXPECT_NEAR(blueOf(seen), dimmed, 2) << x << "," << y;
        }
        popUps().disposeAll();
    }
}

}  // namespace
}  // namespace brannoc
