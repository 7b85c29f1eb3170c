/*
 * Drives tweens and frame clips tick by tick and compares positions, sizes and completions with
 * values worked out by hand. The fixture's `count` callback goes both to tweens and to a clip's
 * listener, so `completions` is the tally they share. The expected values rest on 60 ticks a
 * second: a tween of 0.05 seconds is a third done after one tick.
 */
#include "platform/display/Tween.h"

#include <gmock/gmock.h>

#include "platform/display/Bitmap.h"
#include "platform/display/FrameClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

struct TweenTest : testing::Test, TestRuntime {
    Ref<Quad> quad = make<Quad>(10, 10, 0x000000);
    int completions = 0;
    Tween::Callback count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsBackOnEverySecondPass) {
    // The delay is 15 ticks and each pass 30. The start is read when the delay ends, so the x set
    // after tick 14 counts: at tick 30 it is halfway from 10 to 70, which is 40. A start of 0
    // would give 35.
    tween(*quad, 0.5).xTo(70).tintTo(0xFF0000).delay(0.25).repeat(2).reverse().onComplete(count);
    tick(14);
    quad->setX(10);
    tick(16);
    EXPECT_NEAR(quad->x(), 40, 1e-6);
    tick(15);
    EXPECT_EQ(quad->x(), 70);
    EXPECT_EQ(quad->color(), 0xFF0000U);
    tick(29);
    EXPECT_EQ(completions, 0);
    tick();
    EXPECT_EQ(quad->x(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(isTweening(*quad));
}

TEST_F(TweenTest, ChainsCarryTheirTimeOver) {
    // Of the 1.5 seconds, the first step takes none, the second takes one and the third gets the
    // remaining half, which brings x halfway from 20 back to 0.
    tween(*quad, 0).xTo(10).then(1).xTo(20).onComplete(count).then(1).xTo(0).thenDispose().advance(1.5);
    EXPECT_NEAR(quad->x(), 10, 1e-6);
    EXPECT_EQ(completions, 1);
    tick(30);
    EXPECT_TRUE(quad->isDisposed());
}

TEST_F(TweenTest, HoweverItIsEndedItStopsAndNeverCompletes) {
    const std::function<void(Sprite&, Tween)> endings[] = {
        [](Sprite&, Tween running) { running.cancel(); },
        [](Sprite& parent, Tween) { removeTweens(*parent.childAt(0)); },
        [](Sprite& parent, Tween) { stopAnimations(parent); },
        [](Sprite& parent, Tween) { parent.dispose(); },
        [](Sprite&, Tween) { loop().animations().purge(); },
    };
    for (const auto& end : endings) {
        auto parent = make<Sprite>();
        auto child = parent->addChild(make<Sprite>());
        const Tween running = tween(*child, 0.05).xTo(30).onComplete(count);
        // The tween is ended from inside its own update, on the first of its three ticks, so x
        // must stay at 30 / 3 = 10 through the other four.
        running.onUpdate([&] { end(*parent, running); });
        tick(5);
        EXPECT_NEAR(child->x(), 10, 1e-6);
        EXPECT_FALSE(running.isActive() || isTweening(*child));
    }
    quad->dispose();
    tween(*quad, 0).fadeTo(0).onComplete(count);
    tick();
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CurvesHaveTheirShape) {
    const std::tuple<Ease, double, double> cases[] = {{Ease::In, 0.5, 0.125},         {Ease::Out, 0.5, 0.875},
                                                      {Ease::InOut, 0.25, 0.0625},    {Ease::InBack, 0.5, -0.0877},
                                                      {Ease::OutBack, 0.5, 1.0877},   {Ease::OutElastic, 0.15, 1.3536},
                                                      {Ease::InOutElastic, 0.5, 0.5}, {Ease::SmoothOut, 0.5, 0.8392}};
    for (const auto& [ease, ratio, expected] : cases)
        EXPECT_NEAR(eased(ease, ratio), expected, 1e-4) << static_cast<int>(ease);
}

TEST_F(TweenTest, AClipShowsEachFrameAtItsSizeAndCompletesEveryPass) {
    // At 30 frames a second a frame lasts two ticks and a pass four, so eight ticks complete
    // twice.
    auto clip = make<FrameClip>(std::vector{Texture::fromBitmap(Bitmap(1, 1)), Texture::fromBitmap(Bitmap(4, 4))}, 30);
    quad->listen(*clip, COMPLETE, count);
    clip->play();
    tick(2);
    EXPECT_EQ(clip->width(), 4);
    tick(6);
    EXPECT_EQ(completions, 2);
    clip->playOnce();
    tick(20);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(clip->currentFrame(), 1);
}

}  // namespace
}  // namespace brannoc
