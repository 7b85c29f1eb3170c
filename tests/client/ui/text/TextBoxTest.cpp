/*
 * Checks how a text box sizes, places and animates its text by reading back its format, bounds and
 * shown text. The sizing tests compare the size that the box settles on with a probe or a known
 * number. The animation tests start a tween or typing, move the runtime's clock by ticks, and
 * collect the texts that appear. A tween has to be started before the texts are watched, because
 * the list opens with the text shown at that moment.
 */
#include "client/ui/text/TextBox.h"

#include <gmock/gmock.h>

#include <map>

#include "support/TestRuntime.h"

namespace brannoc {
namespace {

using testing::ElementsAre;

class TextBoxTest : public testing::Test, public TestRuntime, public Owner {
protected:
    /// Every text that the box shows over the next two seconds.
    std::vector<std::string> watch(TextBox& box) {
        // Entries are added only on a change, so a frame that repeats the text before it leaves no
        // trace in the list.
        std::vector<std::string> shown{box.text()};
        for (int frame = 0; frame < 2 * TICKS_PER_SECOND; ++frame) {
            tick();
            if (box.text() != shown.back()) {
                shown.push_back(box.text());
            }
        }
        return shown;
    }

    const std::string longText = "A rather long text that needs a good deal of room";
};

TEST_F(TextBoxTest, ShrinksToTheLargestSizeThatFitsAndKeepsItsFrame) {
    for (const TextBoxFormat& format : {TextBoxFormat::body(40), TextBoxFormat::body(40).singleLine()}) {
        const Ref<TextBox> box = make<TextBox>(400, 60, longText, format.shrinkTo(5));
        // Measures the text at one size in a probe without shrinking, as shrinkTo leaves the
        // format it is called on unchanged. Wrapping text is held to the width of 400, so its
        // height decides; the width has one pixel of tolerance.
        const auto overflows = [&](int size) {
            TextBoxFormat sized = format;
            sized.size = size;
            const Ref<TextBox> probe = make<TextBox>(longText, sized);
            if (format.wordWrap) {
                probe->setWidth(400);
            }
            return probe->width() > 401 || probe->height() > 60;
        };
        EXPECT_FALSE(overflows(box->format().size));
        // One size more must overflow, which makes the chosen size the largest and not merely one
        // that fits.
        EXPECT_TRUE(overflows(box->format().size + 1));
        EXPECT_EQ(box->bounds(), Rect(0, 0, 400, 60));
        box->setText("Short");
        // A new text is fitted from the format's first size again, not from the size that the long
        // text was shrunk to.
        EXPECT_EQ(box->format().size, 40);
    }
}

TEST_F(TextBoxTest, ShrinksRatherThanBreakAWordThatIsTooLongForALine) {
    const Ref<TextBox> box = make<TextBox>(160, 200, "Dreierschuss", TextBoxFormat::body(40).shrinkTo(10));
    box->validate();
    EXPECT_LT(box->format().size, 40);
    // At 200 high there is room for several lines of size 40, so it is the unbroken word and not
    // the height that forces the smaller size.
    EXPECT_EQ(box->textField().layout().lines().size(), 1);
    // Words that each fit may still go onto lines of their own.
    const Ref<TextBox> tall = make<TextBox>(160, 200, "Drei Zwei Eins", TextBoxFormat::body(40).shrinkTo(10));
    tall->validate();
    EXPECT_EQ(tall->format().size, 40);
    EXPECT_GT(tall->textField().layout().lines().size(), 1);
}

TEST_F(TextBoxTest, ShrinkingStopsAtTheMinimumOrAfterFiftySteps) {
    // No size fits a box of 2 by 2, so the limits alone decide: 70 stops at 20 after fifty steps,
    // 30 stops at its minimum of 12, 8 is below its minimum already and stays, and 20 stops at 1
    // although the minimum is negative.
    for (const auto& [size, minimum, reached] : {std::array{70, 10, 20}, {30, 12, 12}, {8, 10, 8}, {20, -3, 1}}) {
        EXPECT_EQ(make<TextBox>(2, 2, longText, TextBoxFormat::body(size).shrinkTo(minimum))->format().size, reached);
    }
}

TEST_F(TextBoxTest, FitToBoundsMayEnlargeAndKeepsTheViewsPadding) {
    const Ref<TextBox> box = make<TextBox>(300, 80, "Fits", TextBoxFormat::body(12));
    box->setPaddingTop(box->padding().top + 6);
    box->fitToBounds(48);
    EXPECT_EQ(box->format().size, 48);
    // The box's own share follows the new size and becomes -11, while the 6 that the view added
    // stays on top of it, which gives -5.
    EXPECT_EQ(box->padding().top, -11 + 6);
}

TEST_F(TextBoxTest, SizesItselfAndCentresItsGlyphs) {
    const Ref<TextBox> box = make<TextBox>(200, 10, longText, TextBoxFormat::body(20));
    box->autoSizeVertically();
    box->validate();
    EXPECT_GT(box->height(), 60);
    // The text is plain ASCII, so its byte count equals its character count; spaces at the line
    // breaks must keep their glyphs too.
    EXPECT_EQ(box->textField().layout().glyphs().size(), longText.size());
    box->autoSizeHorizontally();
    EXPECT_LT(box->height(), 30);

    // With a scale of 2, an offset worked out in the box's own units would miss the global 300 by
    // a visible amount.
    box->setScale(2);
    box->alignPivot();
    box->centerGlyphsVertically(300);
    EXPECT_NEAR(box->textField().localToGlobal(box->textField().glyphBounds().center()).y, 300, 1e-6);
}

TEST_F(TextBoxTest, TweensEndOnTheExactTarget) {
    const Ref<TextBox> box = make<TextBox>(200, 30, "abc");
    box->tweenString("wxyz\u200F", {.frameDelayMs = 200});
    // The morphing frames carry no direction mark, so the last entry shows that the tween ends on
    // the target as it was given.
    EXPECT_THAT(watch(*box), ElementsAre("abc", "wbc", "wxc", "wxy", "wxyz\u200F"));
    box->tweenString("100", {.numeral = true});
    // The text shown before is no number to count from, so the target stands at once, without a
    // tick.
    EXPECT_EQ(box->text(), "100");
    box->tweenString("", {.numeral = true, .easeOut = false});
    // An empty target counts as zero. The tenth step from 100 would be 0, and the target's own
    // text takes its place.
    EXPECT_THAT(watch(*box), ElementsAre("100", "90", "80", "70", "60", "50", "40", "30", "20", "10", ""));
}

TEST_F(TextBoxTest, EasedTweenReachesItsTargetOnlyWhenItsTimeIsUp) {
    // Seven frames of 80 ms: the frames are picked along the eased curve, so the one before the target stands the
    // longest and the target itself comes when the whole 560 ms have passed.
    const Ref<TextBox> box = make<TextBox>(200, 30, "");
    box->tweenString("VICTORY", {.frameDelayMs = 80});
    std::map<std::string, int> ticksShown;
    int ticksToTarget = 0;
    for (int frame = 0; frame < TICKS_PER_SECOND; ++frame) {
        tick();
        ++ticksShown[box->text()];
        if (box->text() != "VICTORY") {
            // After the loop this holds the number of the last tick that did not yet show the
            // target.
            ticksToTarget = frame + 1;
        }
    }
    // The target stays for the rest of the second and would outlast the other texts. The six left
    // are V to VICTOR; the empty start is not among them, so the first letter shows from the first
    // tick.
    ticksShown.erase("VICTORY");
    EXPECT_THAT(ticksShown, testing::SizeIs(6));
    for (const auto& [text, ticks] : ticksShown) {
        if (text != "VICTOR") {
            EXPECT_LT(ticks, ticksShown["VICTOR"]) << text;
        }
    }
    EXPECT_NEAR(ticksToTarget * 1000.0 / TICKS_PER_SECOND, 560, 20);
}

TEST_F(TextBoxTest, TweenAskedForAgainWhileItRunsStillEndsOnItsTarget) {
    // A phase label told its phase on every update, faster than the change lasts: were each call a new start, the
    // last letter would wait for as long as the updates came.
    const Ref<TextBox> box = make<TextBox>(200, 30, "امتیاز");
    const std::string target = "حرکت";
    std::vector<std::string> shown{box->text()};
    for (int frame = 0; frame < TICKS_PER_SECOND; ++frame) {
        if (frame % 4 == 0) {
            box->tweenString(target);
        }
        tick();
        if (box->text() != shown.back()) {
            shown.push_back(box->text());
        }
    }
    // The longer start loses one letter from its end with each frame until it has the target's
    // four, while the target's letters come in from the front.
    EXPECT_THAT(shown, ElementsAre("امتیاز", "حمتیا", "حرتی", "حرکی", target));

    // Another target still takes over, from the frame shown, and is reached in its own time.
    box->tweenString("LOCKED", {.frameDelayMs = 500});
    tick(2);
    box->tweenString("FIRE");
    // The texts in between depend on the frame at which the second tween took over, so only the
    // end is checked.
    EXPECT_EQ(watch(*box).back(), "FIRE");
}

TEST_F(TextBoxTest, StoppingAPulsingTweenRestoresTheScaleAndKeepsTheFrame) {
    const Ref<TextBox> box = make<TextBox>(200, 30, "");
    box->setScale(0.5);
    box->tweenString("wxyz", {.frameDelayMs = 500, .scalePulse = true, .pulseMultiplier = 2});
    // Two ticks are far less than the 500 ms delay, so the pulse is under way and the first letter
    // still stands.
    tick(2);
    EXPECT_GT(box->scale(), 0.5);
    box->stopTween();
    EXPECT_THAT(watch(*box), ElementsAre("w"));
    // The scale goes back to the 0.5 that was set before the tween, not to 1.
    EXPECT_EQ(box->scale(), 0.5);
}

TEST_F(TextBoxTest, TypingAnnouncesItsLastWordsAndSurvivesItsListeners) {
    const Ref<TextBox> box = make<TextBox>(200, 30, "old");
    std::vector<std::string> announced;
    listen(*box, TYPING_COMPLETE, [&] { announced.push_back(box->text()); });
    box->startWordTyping("a b c d e");
    advance(1000);
    // Words are typed with a space behind them. The event comes for the last word but one, for the
    // last, and once more when the closing space is gone.
    EXPECT_THAT(announced, ElementsAre("a b c d ", "a b c d e ", "a b c d e"));

    announced.clear();
    // This listener runs after the one that records, so "one " is noted before the box is
    // disposed. The announcement without the space must then no longer come.
    listen(*box, TYPING_COMPLETE, [&] { box->dispose(); });
    box->startWordTyping("one");
    advance(1000);
    EXPECT_THAT(announced, ElementsAre("one "));
}

}  // namespace
}  // namespace brannoc
