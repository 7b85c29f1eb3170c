#pragma once

/// The text of nearly every view: a label set by a TextBoxFormat instead of the theme, which can fit and animate
/// itself.

#include <string>
#include <vector>

#include "client/ui/text/TextBoxFormat.h"
#include "platform/controls/Label.h"
#include "platform/display/Tween.h"

namespace brannoc {

/// Raised with each word once most of them are out, and again when the text is whole.
inline constexpr EventType<> TYPING_COMPLETE{"typingComplete"};

struct StringTween {
    /// Times the number of frames, this is the duration.
    int frameDelayMs = 50;
    /// Counts from the number shown to the target, instead of typing over it.
    bool numeral = false;
    bool easeOut = true;
    /// Each frame makes the box jump to `pulseMultiplier` times its scale.
    bool scalePulse = false;
    double pulseMultiplier = 1.1;
};

/// `make<TextBox>(300, 40, name, TextBoxFormat::title(28).centered().singleLine().shrinkTo(16))`
class TextBox : public Label {
public:
    TextBox(double width, double height, std::string text, TextBoxFormat format = TextBoxFormat());
    /// Placed at the area's top left.
    TextBox(const Rect& area, std::string text, TextBoxFormat format);
    /// As large as its text.
    TextBox(std::string text, TextBoxFormat format);

    /// A format that shrinks is fitted to each new text, from its full size.
    void setText(std::string text) override;
    /// With the size that shrinking has reached.
    const TextBoxFormat& format() const { return _format; }
    /// Top padding that the view has added stays.
    void setFormat(TextBoxFormat format);
    Color color() const { return _format.color; }
    void setColor(Color color);
    void setTextAlign(HAlign align);
    void setShadow(const TextShadow& shadow = {});

    /// Takes the largest font size, up to `maxSize`, at which the text fits the box as it is now.
    void fitToBounds(int maxSize);
    /// From now on that side follows the text.
    void autoSizeVertically() { clearHeight(); }
    void autoSizeHorizontally() { clearWidth(); }
    /// Moves the box so that the middle of its glyphs lies at `centerY` in the parent.
    void centerGlyphsVertically(double centerY);

    /// Asked again for the target of the change that runs, lets that change go on rather than start over.
    void tweenString(std::string target, const StringTween& options = {});
    void startWordTyping(std::string text, int wordDelayMs = 50);
    /// Both leave the text as it stands; `stopTween` also stops typing.
    void stopTween();
    void stopTyping() { _typing.cancel(); }

protected:
    void arrange() override;
    std::type_index styleClass() const override { return typeid(TextBox); }

private:
    void initialize() override;
    void applyFormat();
    void shrinkInto(SizeHint box);
    void pulse(double multiplier);

    TextBoxFormat _format;
    /// The font size before shrinking.
    int _fullSize;
    /// The part of the top padding that is the font's correction.
    int _correction = 0;

    Timer _frames;
    /// The text that the running change ends on.
    std::string _tweenTarget;
    Timer _typing;
    Tween _pulse;
    /// The scale to return to, while a tween with pulses runs.
    std::optional<Point> _restingScale;
};

/// One line as wide as its text, up to `mostWidth`, beyond which its type shrinks down to `smallestSize`.
Ref<TextBox> makeLineUpTo(std::string text, const TextBoxFormat& format, double mostWidth, double height,
                          int smallestSize);

}  // namespace brannoc
