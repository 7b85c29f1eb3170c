#pragma once

/// The style of a TextBox. It takes its font, direction and natural alignment from the language current when it is
/// made.

#include <optional>
#include <string>

#include "platform/display/text/FontFamily.h"
#include "platform/display/text/TextFormat.h"

namespace brannoc {

enum class TextStyle {
    Body,
    Title,
    /// For what players wrote, such as names: the same font in every language, left to right, centred.
    Global,
};

/// The vertical correction of a font, in pixels: negative moves text up. A font that has none logs a warning.
double getTextYCorrection(std::string_view fontName, int size);

/// A value: `TextBoxFormat::title(28, GOLD).centered().singleLine().shrinkTo(16)`.
class TextBoxFormat {
public:
    static constexpr int DEFAULT_MIN_SIZE = 10;

    /// Without an alignment the style chooses one. A right-to-left language overrides the font of body and title texts.
    explicit TextBoxFormat(double size = 14, Color color = COLOR_BLACK, std::optional<HAlign> align = {},
                           TextStyle style = TextStyle::Body, std::string fontFamily = {});

    static TextBoxFormat body(double size, Color color = COLOR_WHITE);
    static TextBoxFormat title(double size, Color color = COLOR_WHITE);
    static TextBoxFormat global(double size, Color color = COLOR_WHITE);

    /// The fonts of the current language.
    static const char* bodyFont();
    static const char* titleFont();

    // Each of these answers a changed copy.
    [[nodiscard]] TextBoxFormat aligned(HAlign align) const;
    [[nodiscard]] TextBoxFormat centered() const;
    [[nodiscard]] TextBoxFormat singleLine() const;
    /// Makes the font smaller until the text fits its box.
    [[nodiscard]] TextBoxFormat shrinkTo(int smallestSize = DEFAULT_MIN_SIZE) const;
    /// For numbers and times, which read the same way in every language. Tags are `global`.
    [[nodiscard]] TextBoxFormat leftToRight() const;
    /// For what someone wrote, in whatever language: runs in the direction of its own first letter (the language's when
    /// it has none) and aligns to where that direction starts. Its numbers are Persian only in Persian text.
    [[nodiscard]] TextBoxFormat followingText(std::string_view text) const;
    /// Digits as they are written: for a name or a tag, which reads as its owner wrote it whatever its letters, or a
    /// text that is English in every language.
    [[nodiscard]] TextBoxFormat digitsAsWritten() const;

    /// The font's correction at this size, which a box applies above its first line.
    int paddingTop() const;
    /// The correction again, with `extraLeading`.
    int leading() const;
    TextFormat textFormat() const;

    std::string fontFamily;
    int size;
    Color color;
    HAlign textAlign;
    TextDirection direction;
    /// In Persian, numbers are drawn in Persian digits; names, tags and addresses keep theirs (`TextFormat`).
    bool persianDigits;
    int extraLeading = 0;
    bool wordWrap = true;
    bool autoShrink = false;
    int minSize = DEFAULT_MIN_SIZE;
};

}  // namespace brannoc
