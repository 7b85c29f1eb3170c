#pragma once

/// A shaped text broken into lines and placed in a box. It needs no GPU, and answers where carets and selections go.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/text/ShapedText.h"

namespace brannoc {

/// The room that a text is laid out in.
struct TextFrame {
    /// Without one the text is as wide as its longest line.
    std::optional<double> width;
    bool wordWrap = false;
    /// Ends a line that is too wide, and may not wrap, with an ellipsis.
    bool ellipsis = false;
    /// Lines after the first are left out if their middle would lie below this; a cut paragraph ends in an ellipsis.
    std::optional<double> height;

    bool operator==(const TextFrame&) const = default;
};

/// Offsets are bytes of the UTF-8 text. The origin is the top left of the box.
class TextLayout {
public:
    struct Glyph {
        const FontFace* face;
        std::uint32_t id;
        float size;
        /// The pen position, on the baseline.
        float x;
        float y;
    };

    /// Where one cluster lies on its line.
    struct Cell {
        std::size_t begin;
        std::size_t end;
        double left;
        double right;
        bool rightToLeft;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// As wide as the text, with the glyphs in the middle of its height.
        Rect box;
        double baseline = 0;
        bool rightToLeft = false;
        /// From left to right.
        std::vector<Cell> cells;
    };

    /// Takes only the size, leading and alignment from `format`.
    TextLayout(const ShapedText& text, const TextFormat& format, const TextFrame& frame);
    TextLayout(std::string_view text, const TextFormat& format, const TextFrame& frame = {});

    /// Of the longest line.
    double width() const { return _width; }
    /// From the top to the bottom of the last line. An empty text has one line.
    double height() const { return _lines.back().box.bottom(); }
    double baseline() const { return _lines.front().baseline; }
    const std::vector<Line>& lines() const { return _lines; }
    const std::vector<Glyph>& glyphs() const { return _glyphs; }
    /// The box around what is drawn; empty when nothing is.
    Rect inkBounds() const;

    std::size_t lineIndexAt(std::size_t offset) const;
    /// A line's height, without width.
    Rect caretAt(std::size_t offset) const;
    /// The caret position nearest to a point.
    std::size_t offsetAt(Point point) const;
    /// The next caret position in reading order; at an end of the text, that end.
    std::size_t offsetAfter(std::size_t offset) const;
    std::size_t offsetBefore(std::size_t offset) const;
    /// The boxes that cover `[begin, end)`: mixed directions can give a line several.
    std::vector<Rect> selection(std::size_t begin, std::size_t end) const;

private:
    friend class LineComposer;

    std::vector<Line> _lines;
    std::vector<Glyph> _glyphs;
    double _width = 0;
};

}  // namespace brannoc
