#pragma once

/// One font file: it shapes runs of text and rasterises glyphs. Measures are in ems, y down.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brannoc {

/// Coverage of one glyph. `left` and `top` lead from the pen position to the first pixel.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

class FontFace {
public:
    struct ShapedGlyph {
        std::uint32_t id;
        /// Index of the first character of the glyph's cluster.
        std::uint32_t cluster;
        float advance;
        float offsetX;
        float offsetY;
    };

    struct Ink {
        float left, top, right, bottom;
    };

    /// Throws std::runtime_error when the file is no usable font.
    explicit FontFace(const std::string& path);
    ~FontFace();

    /// The script that a character belongs to, or 0 for one that all scripts share.
    static std::uint32_t scriptOf(char32_t character);

    bool has(char32_t character) const;

    /// Shapes `text[begin, end)` into glyphs from left to right. The rest of `text` is context for joining.
    std::vector<ShapedGlyph> shape(std::span<const char32_t> text, std::size_t begin, std::size_t end,
                                   std::uint32_t script, bool rightToLeft) const;

    Ink ink(std::uint32_t glyph) const;

    /// `shiftX` moves the glyph by part of a pixel and `spread` thickens it, both in pixels.
    GlyphBitmap rasterize(std::uint32_t glyph, double pixelsPerEm, double shiftX, double spread) const;

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

}  // namespace brannoc
