/*
 * Drives touches, hover and keys through the stage and checks who reacts to them. The fixture puts
 * a button in a list and listens further up: the stage counts triggers, and the list records the
 * phases of touches that begin on the button. Several tests take these records with an exchange,
 * which also empties them for the next round.
 */
#include <gmock/gmock.h>

#include "platform/display/Bitmap.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Quad.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

using testing::ElementsAre;

/// A list that holds a button of 100 by 100 at the origin.
struct TouchTest : testing::Test, TestRuntime {
    TouchTest() {
        owner.listen(stage(), TRIGGERED, [this] { ++triggers; });
        owner.listen(*list, TOUCH, [this](const Touch& touch) { listHeard.push_back(touch.phase); });
    }
    void tap(Point at) {
        touches.press(0, at);
        touches.release(0, at);
    }

    Owner owner;
    // Members are initialised in this order, after the runtime base: the list needs the stage, and
    // the button needs the list.
    TouchRouter& touches = stage().touches();
    Ref<Sprite> list = stage().addChild(make<Sprite>());
    Ref<ImageButton> button = list->addChild(make<ImageButton>(Texture::fromBitmap(Bitmap(100, 100))));
    int triggers = 0;
    std::vector<TouchPhase> listHeard;
};

TEST_F(TouchTest, WhatLetsATouchThrough) {
    // The flag tells whether the tap reaches the button below. The point (50, 50) is about 70.7
    // from the origin, so it lies outside a circle of 60 and inside one of 80.
    const std::tuple<const char*, std::function<void(Quad&)>, bool> cases[] = {
        {"transparent", [](Quad& cover) { cover.setAlpha(0); }, false},
        {"invisible", [](Quad& cover) { cover.setVisible(false); }, true},
        {"untouchable", [](Quad& cover) { cover.setTouchable(false); }, true},
        {"flattened", [](Quad& cover) { cover.setScale(0); }, true},
        {"clipped", [](Quad& cover) { cover.setClipRect(Rect(0, 0, 40, 100)); }, true},
        {"outside the mask", [](Quad& cover) { cover.setMask(Shape::circle(60)); }, true},
        {"inside the mask", [](Quad& cover) { cover.setMask(Shape::circle(80)); }, false},
    };
    for (const auto& [name, change, passes] : cases) {
        auto cover = stage().addChild(make<Quad>(100, 100));
        change(*cover);
        tap({50, 50});
        EXPECT_EQ(std::exchange(triggers, 0), passes ? 1 : 0) << name;
        cover->dispose();
    }
}

TEST_F(TouchTest, AButtonFollowsOneFingerAndForgivesASlip) {
    touches.press(1, {50, 50});
    touches.press(2, {60, 60});
    // The second finger neither releases the button nor triggers it.
    touches.release(2, {60, 60});
    EXPECT_EQ(button->state(), ImageButton::State::Down);
    touches.move(1, {400, 50});
    EXPECT_EQ(button->state(), ImageButton::State::Up);
    // Sliding far away only lets the button up. Coming back to 20 past its right edge is near
    // enough to trigger it.
    touches.release(1, {120, 50});
    EXPECT_EQ(triggers, 1);

    touches.press(1, {50, 50});
    // Deactivating cancels the press, so the release that follows does not count.
    runtime().setActive(false);
    touches.release(1, {50, 50});
    button->setEnabled(false);
    tap({50, 50});
    EXPECT_EQ(triggers, 1);
}

TEST_F(TouchTest, TheListKeepsADragThatItClaimsOrWhoseTargetGoes) {
    // Claiming has to come first, since the other round disposes the button for good.
    for (const bool claims : {true, false}) {
        touches.press(0, {50, 50});
        // Either way the button lets go without a trigger, while the list still hears the touch to
        // its end.
        claims ? stage().claimTouch(0, *list) : button->dispose();
        EXPECT_EQ(button->state(), ImageButton::State::Up);
        tick();
        touches.move(0, {55, 50});
        touches.release(0, {55, 50});
        EXPECT_THAT(std::exchange(listHeard, {}), ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
    }
    EXPECT_EQ(triggers, 0);
    EXPECT_TRUE(touches.active().empty());
}

TEST_F(TouchTest, TapsAreCountedAndHoverEnds) {
    std::vector<int> counts;
    owner.listen(*button, TAPPED, [&](const Touch& touch) { counts.push_back(touch.tapCount); });
    tap({10, 10});
    tap({12, 10});
    // Too far from the last tap to continue the series, so the count starts again at 1.
    tap({90, 90});
    advance(1000);
    // Same place, but too late to be a double tap.
    tap({90, 90});
    touches.press(0, {10, 10});
    // Released far from the button, so no tap is reported at all.
    touches.release(0, {500, 10});
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 1));

    touches.hover({50, 50});
    EXPECT_EQ(button->state(), ImageButton::State::Over);
    EXPECT_TRUE(touches.wantsHandCursor());
    touches.hover({500, 50});
    EXPECT_EQ(button->state(), ImageButton::State::Up);
}

TEST_F(TouchTest, BackspaceIsTheBackKeyUnlessSomethingIsBeingTypedInto) {
    int backs = 0;
    owner.listen(stage(), BACK_PRESSED, [&] { ++backs; });
    Keyboard& keyboard = stage().keyboard();
    keyboard.setFocus(button);
    keyboard.press({Key::Backspace});
    // While the button has the focus, Backspace is left to it, but Escape still goes back.
    EXPECT_EQ(backs, 0);
    keyboard.press({Key::Escape});
    // Taking the list off the stage also takes the focus from the button inside it.
    list->removeFromParent();
    keyboard.press({Key::Backspace});
    // A held key does not go back again, so the two counted are Escape and the first Backspace
    // after the removal.
    keyboard.press({.key = Key::Backspace, .repeat = true});
    EXPECT_EQ(backs, 2);
}

}  // namespace
}  // namespace brannoc
