#pragma once

/// Glyph pictures, made on demand at the size they are drawn and packed onto shared pages. Reached as a service.

#include <cstdint>
#include <map>

#include "platform/display/Texture.h"

namespace brannoc {

class FontFace;
struct GlyphBitmap;

class GlyphAtlas {
public:
    /// Lengths are counted in this many steps to the pixel.
    static constexpr int STEPS = 4;

    struct Key {
        const FontFace* face = nullptr;
        std::uint32_t glyph = 0;
        int size = 0;
        int shiftX = 0;
        int spread = 0;
        int blur = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): the linter misreads a defaulted comparison as one with 0.
        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        /// The whole page; missing for a glyph that draws nothing.
        Texture page;
        /// In pixels, from the pen position.
        Rect area;
        Rect uv;
    };

    /// The answer holds until the next call. A copy of its page stays drawable for good.
    const Picture& find(const Key& key);

    /// Counts the times that any atlas has moved its glyphs to a taller page. A text drawn from an older page finds its
    /// glyphs again, so that the older page can go.
    static std::uint32_t pagesGrown();

private:
    Picture store(const GlyphBitmap& glyph);
    void startPage();
    /// Copies the page onto one twice as tall, which its glyphs are found on from now on.
    void growPage();

    std::map<Key, Picture> _pictures;
    Texture _page;
    int _pageRows = 0;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace brannoc
