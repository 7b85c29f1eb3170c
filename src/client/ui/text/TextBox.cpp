/*
 * Lays out a label by its TextBoxFormat, shrinks the font until the text fits, and animates
 * changes of text. Each change of format ends in applyFormat, which hands padding and text format
 * to the label, while shrinkInto searches downwards from _fullSize and leaves the result in
 * _format.size. Animations run on timers that call setText, so a shrinking box is fitted again at
 * each frame. A tween with pulses keeps the resting scale aside until stopTween restores it.
 */
#include "client/ui/text/TextBox.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "client/ui/text/TextFrames.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace brannoc {
namespace {

constexpr int MAX_SHRINK_STEPS = 50;
constexpr double WIDTH_TOLERANCE = 0.5;

constexpr double FRAME_POLL_MS = 16;
constexpr double EASE_OUT_POWER = 2.5;
constexpr double PULSE_SECONDS = 0.05;
constexpr double MOSTLY_TYPED = 0.6;

/// A box that is up to this much too low for its one line still has the line in its middle.
constexpr double MAX_CENTERED_SHORTFALL = 6;

/// A box up to this height counts as made for its line, and has it in the middle.
double tallestSnugBox(int fontSize) {
    // Size 14 gives 30, as 26 is below the floor; size 28 gives 40.
    return std::max(30, fontSize + 12);
}

/// Whether a line had to end inside a word, because the word is wider than the box.
bool splitsAWord(const ShapedText& shaped, const TextLayout& layout) {
    // Collects the text offsets at which a line may properly end; a line that ends at any other
    // offset was cut inside a word.
    std::set<std::uint32_t> breaks;
    for (const ShapedText::Paragraph& paragraph : shaped.paragraphs) {
        breaks.insert(paragraph.end);
        for (const ShapedText::Cluster& cluster : paragraph.clusters) {
            // Both sides of a space count, since a line may end before it or after it.
            if (cluster.isSpace)
                breaks.insert(cluster.begin);
            if (cluster.isSpace || cluster.mayBreakAfter)
                breaks.insert(cluster.end);
        }
    }
    return std::ranges::any_of(layout.lines(),
                               [&](const TextLayout::Line& line) { return !breaks.contains(line.end); });
}

}  // namespace

TextBox::TextBox(std::string text, TextBoxFormat format)
    : Label(std::move(text)), _format(std::move(format)), _fullSize(_format.size) {}

TextBox::TextBox(double width, double height, std::string text, TextBoxFormat format)
    : TextBox(std::move(text), std::move(format)) {
    setSize(toInt32(width), toInt32(height));
}

TextBox::TextBox(const Rect& area, std::string text, TextBoxFormat format)
    : TextBox(area.width, area.height, std::move(text), std::move(format)) {
    setPosition(area.topLeft());
}

void TextBox::initialize() {
    setFormat(_format);
}

void TextBox::setText(std::string text) {
    // The same text again costs no new layout and no new search for a size.
    if (text == this->text()) {
        return;
    }
    Label::setText(std::move(text));
    if (_format.autoShrink) {
        shrinkInto(explicitSize());
    }
}

void TextBox::setFormat(TextBoxFormat format) {
    _format = std::move(format);
    // The new format's size is the full size again, whatever an earlier shrinking or fitToBounds
    // had set.
    _fullSize = _format.size;
    setWordWrap(_format.wordWrap);
    applyFormat();
    if (_format.autoShrink) {
        shrinkInto(explicitSize());
    }
}

void TextBox::setColor(Color color) {
    _format.color = color;
    applyFormat();
}

void TextBox::setTextAlign(HAlign align) {
    _format.textAlign = align;
    applyFormat();
}

void TextBox::setShadow(const TextShadow& shadow) {
    textField().setShadows({shadow});
}

void TextBox::fitToBounds(int maxSize) {
    _fullSize = maxSize;
    // Takes the measured size, so a side that follows its text is also a limit here, unlike in
    // setText, which passes only the sides set explicitly. Later shrinking starts from maxSize
    // too.
    const Extent box = actualSize();
    shrinkInto({box.width, box.height});
    validate();
}

void TextBox::centerGlyphsVertically(double centerY) {
    validate();
    const Rect glyphs = textField().glyphBounds();
    if (!glyphs.isEmpty()) {
        // With centerY 100, the field at 4, the glyphs' middle at 10 within it, no pivot and scale
        // 1, the box goes to y 86.
        setY(centerY - (textField().y() + glyphs.center().y - pivotY()) * scaleY());
    }
}

void TextBox::arrange() {
    const double room = innerArea().height;
    textField().setBoxHeight(room);
    Label::arrange();

    // Kept at zero or more so that the clamp below has its bounds in order.
    const double mostSpare =
        std::max(0.0, tallestSnugBox(_format.size) - FontFamily::correctedLineHeight(_format.size));
    const double leastSpare = textField().layout().lines().size() == 1 ? -MAX_CENTERED_SHORTFALL : 0;
    // One line of height 24 in a room of 20 has spare -4 and moves up by 2. Several lines that are
    // too tall get 0 and stay at the top, so that their beginning remains visible.
    const double spare = std::clamp(room - textField().height(), leastSpare, mostSpare);
    // A vertical alignment other than the top has placed the text already.
    if (textField().y() == padding().top) {
        textField().moveBy(0, std::trunc(spare / 2));
    }
}

void TextBox::applyFormat() {
    const int correction = _format.paddingTop();
    // Swaps only the font's share of the padding. With padding 10, an old correction of -2 and a
    // new one of -3, the view's own 12 stays and the padding becomes 9.
    setPaddingTop(padding().top - std::exchange(_correction, correction) + correction);
    setTextFormat(_format.textFormat());
}

void TextBox::shrinkInto(SizeHint box) {
    // Shaped once, before the search, because only the layout depends on the font size.
    const ShapedText shaped(text(), FontFamily::named(_format.fontFamily), _format.direction);
    const SizeHint room = padding().inside(box);
    const auto fits = [&] {
        const TextLayout layout(shaped, _format.textFormat(), {.width = room.width, .wordWrap = wordWrap()});
        // The room was measured with the padding of the correction now applied, so the height is
        // adjusted by the difference to the tried size's correction.
        const double height = std::round(layout.height()) + _format.paddingTop() - _correction;
        // Wrapped text gets smaller rather than break a word that is too long for a line.
        return height <= room.height.value_or(INFINITE) &&
               (wordWrap() ? !splitsAWord(shaped, layout)
                           : layout.width() <= room.width.value_or(INFINITE) + WIDTH_TOLERANCE);
    };
    // A full size of 80 with a minimum of 10 stops at 30, since at most 50 steps are taken.
    const int smallest = std::max({1, _format.minSize, _fullSize - MAX_SHRINK_STEPS});
    _format.size = _fullSize;
    // The smallest size is taken without a test, so text may still overflow there. A full size
    // already below the minimum is kept as it is.
    while (_format.size > smallest && !fits()) {
        --_format.size;
    }
    applyFormat();
}

void TextBox::tweenString(std::string target, const StringTween& options) {
    // Starting over would put the change's end off again, and a target asked for more often than the change
    // lasts would never be shown whole.
    if (_frames.active() && target == _tweenTarget) {
        return;
    }
    // Comes before the scale is read below, as it ends a running pulse and restores the resting
    // scale; otherwise each interrupted tween would leave the box larger.
    stopTween();
    const std::vector<std::string> frames =
        options.numeral ? countingFrames(text(), target) : morphingFrames(text(), target);
    // Happens for an empty target, or when counting and one of the texts is not a number.
    if (frames.empty()) {
        setText(std::move(target));
        return;
    }
    _tweenTarget = std::move(target);
    if (options.scalePulse) {
        _restingScale = Point(scaleX(), scaleY());
    }
    // Ten frames at 50 ms last 500 ms. The floor of 1 keeps the division below valid when the
    // delay is zero.
    const double duration = std::max(1.0, options.frameDelayMs * static_cast<double>(frames.size()));
    // The frame follows from the time elapsed, not from the number of ticks, so late ticks skip
    // frames instead of making the change longer.
    _frames = every(FRAME_POLL_MS, [=, this, start = uptimeMs(), shown = -1]() mutable {
        const double elapsed = std::min(1.0, static_cast<double>(uptimeMs() - start) / duration);
        // Easing out at half the time gives about 0.82, which is index 7 of ten frames.
        const double progress = options.easeOut ? 1 - std::pow(1 - elapsed, EASE_OUT_POWER) : elapsed;
        const int last = static_cast<int>(frames.size()) - 1;
        const int index = floorToInt(progress * last);
        if (index == last) {
            stopTween();
            // Shows the target itself and not the last frame, which lacks format controls and may
            // still hold leftover characters.
            setText(_tweenTarget);
        } else if (std::exchange(shown, index) != index) {
            setText(frames[index]);
            pulse(std::max(1.0, options.pulseMultiplier));
        }
    });
}

// Does nothing unless the tween was started with pulses, since only then is there a resting scale.
void TextBox::pulse(double multiplier) {
    if (_restingScale) {
        _pulse.cancel();
        setScale(_restingScale->x * multiplier, _restingScale->y * multiplier);
        _pulse = tween(*this, PULSE_SECONDS).scaleTo(_restingScale->x, _restingScale->y).ease(Ease::Out);
    }
}

void TextBox::stopTween() {
    stopTyping();
    _frames.cancel();
    // The pulse must end before the scale is restored, or it would go on changing it.
    _pulse.cancel();
    if (const std::optional<Point> scale = std::exchange(_restingScale, std::nullopt)) {
        setScale(scale->x, scale->y);
    }
}

void TextBox::startWordTyping(std::string text, int wordDelayMs) {
    stopTyping();
    setText({});
    _typing = every(wordDelayMs, [this, text, words = split(text, " "), typed = std::size_t{0}]() mutable {
        // A listener may stop this typing, start another or dispose the box.
        Timer typing = _typing;
        setText(concat(this->text(), words[typed++], " "));
        // With four words the limit is 2.4, so the event comes after the third and the fourth
        // word, and once more when the text is whole.
        if (static_cast<double>(typed) > MOSTLY_TYPED * static_cast<double>(words.size())) {
            dispatch(TYPING_COMPLETE);
        }
        // The copied handle still belongs to this run even if a listener has put another timer in
        // _typing.
        if (typed == words.size() && typing.active()) {
            typing.cancel();
            // Replaces the words joined so far, which end in an extra space, by the text as it was
            // given.
            setText(text);
            dispatch(TYPING_COMPLETE);
        }
    });
}

Ref<TextBox> makeLineUpTo(std::string text, const TextBoxFormat& format, double mostWidth, double height,
                          int smallestSize) {
    const TextBoxFormat line = format.singleLine();
    // With a little to spare, so that rounding cannot shrink a text that fits.
    const double natural = make<TextBox>(text, line)->width() + 2;
    // A text 150 wide gets a box of 152 when mostWidth is 200; one 260 wide gets 200 and shrinks.
    return make<TextBox>(std::min(mostWidth, natural), height, std::move(text), line.shrinkTo(smallestSize));
}

}  // namespace brannoc
