#pragma once

/// A text turned into glyph clusters, with directions and places to break. It holds for every size and width.

#include "platform/display/text/TextFormat.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace brannoc {

class FontFace;
struct FontFamily;

struct ShapedText {
    struct Glyph {
        const FontFace* face;
        std::uint32_t id;
        /// The face's size relative to the text's.
        float scale;
        /// From the left end of the cluster's baseline, in ems.
        float x;
        float y;
    };

    /// What a reader takes for one character: never split by a line break or a caret.
    struct Cluster {
        /// Byte offsets into the text.
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        std::uint32_t firstGlyph = 0;
        std::uint32_t glyphCount = 0;
        float advance = 0;
        /// Bidirectional embedding level: odd runs from right to left.
        std::uint8_t level = 0;
        bool isSpace = false;
        bool mayBreakAfter = false;
    };

    /// The text between two line feeds.
    struct Paragraph {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        bool rightToLeft = false;
        /// In reading order.
        std::vector<Cluster> clusters;
    };

    /// `persianDigits` as in `TextFormat`.
    ShapedText(std::string_view text, const FontFamily& family, TextDirection direction, bool persianDigits = false);

    const FontFamily* family;
    /// At least one.
    std::vector<Paragraph> paragraphs;
    std::vector<Glyph> glyphs;
};

}  // namespace brannoc
