#pragma once

/// How a text is set: font, size, colour, alignment, line spacing and direction.

#include <string>

#include "platform/display/Color.h"
#include "platform/display/Geometry.h"

namespace brannoc {

/// The base direction of a paragraph. `Auto` follows its first strong letter.
enum class TextDirection { LeftToRight, RightToLeft, Auto };

struct TextFormat {
    /// A name from FontFamily.h. Any other name gives the plain family.
    std::string font;
    double size = 14;
    Color color = COLOR_BLACK;
    HAlign align = HAlign::Left;
    /// Added to the distance between two baselines; may be negative.
    double leading = 0;
    TextDirection direction = TextDirection::LeftToRight;
    /// Draws ASCII digits as Persian ones, but in words that hold a letter of another script or a "#", which are names,
    /// tags, ids and addresses ("server1", "#538441", "a1@b.com"): those stay as they are written, and so do the digits
    /// inside a first-strong isolate (U+2068 to U+2069), which is how a name is put into a sentence.
    /// A decimal point, a comma and a percent sign by the Persian digits take their Persian forms ("۲٫۳", "۱٬۰۰۰",
    /// "۳۰٪").
    bool persianDigits = false;

    bool operator==(const TextFormat&) const = default;
};

/// A copy of the glyphs drawn behind them. It batches with the text and needs no render target.
struct TextShadow {
    double offsetX = 0;
    double offsetY = 2;
    Color color = COLOR_BLACK;
    double alpha = 0.8;
    double blur = 2;
    /// How far the copy reaches beyond the glyphs' edges.
    double spread = 0;

    static constexpr TextShadow outline(double thickness, Color color) {
        return {.offsetY = 0, .color = color, .alpha = 1, .blur = 0, .spread = thickness};
    }

    bool operator==(const TextShadow&) const = default;
};

}  // namespace brannoc
