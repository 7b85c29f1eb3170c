/*
 * Reads one font file with two libraries: HarfBuzz shapes text and measures glyphs, FreeType draws
 * them. Both open face 0 of the same file, so a glyph id from `shape` means the same glyph in
 * `ink` and `rasterize`. HarfBuzz works in font units with y up, which are turned into ems with y
 * down on the way out. The const methods still change shared state, the HarfBuzz buffer and
 * FreeType's current size and glyph, so calls on one object must not overlap.
 */
#include "platform/display/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoc {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos toSubpixels(double pixels) {
    // Rounds to the nearest step: 0.25 pixels become 16.
    return std::lround(pixels * 64);
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    // FreeType counts `top` upwards from the baseline, hence the sign.
    GlyphBitmap bitmap{glyph.left, -glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    bitmap.pixels.reserve(std::size_t{source.width} * source.rows);
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows may be padded, so they are copied one by one: with a width of 5 and a pitch of 8,
        // row 2 starts at byte 16 and gives 5 bytes.
        const unsigned char* first = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), first, first + source.width);
    }
    return bitmap;
}

}  // namespace

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    float emsPerUnit = 0;

    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;

    // Also runs when the constructor of `FontFace` throws, with some handles still null. Closing
    // the library closes its face too.
    ~Handles() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        FT_Done_FreeType(library);
    }
};

FontFace::FontFace(const std::string& path) : _handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&_handles->library) != 0 ||
        FT_New_Face(_handles->library, path.c_str(), 0, &_handles->face) != 0) {
        throw std::runtime_error("Cannot load the font " + path);
    }
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    _handles->font = hb_font_create(face);
    // A new HarfBuzz font is scaled to its units per em, so with 1000 units an advance of 500
    // comes out as 0.5 em.
    _handles->emsPerUnit = 1.0F / static_cast<float>(hb_face_get_upem(face));
    // The font holds its own reference to the face, and the face to the blob, so only the local
    // references end here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Defined here because `Handles` is an incomplete type in the header.
FontFace::~FontFace() = default;

std::uint32_t FontFace::scriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    const bool shared = script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
    // Spaces, most punctuation and combining marks end up as 0, which `shape` turns back into the
    // common script.
    return shared ? 0 : static_cast<std::uint32_t>(script);
}

bool FontFace::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->font, character, &glyph) != 0;
}

std::vector<FontFace::ShapedGlyph> FontFace::shape(std::span<const char32_t> text, std::size_t begin, std::size_t end,
                                                   std::uint32_t script, bool rightToLeft) const {
    hb_buffer_t* buffer = _handles->buffer;
    hb_buffer_clear_contents(buffer);
    // The whole text goes in with a range, so clusters are indices into `text`, not into the
    // range: with a `begin` of 4 they start at 4 or later.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script != 0 ? static_cast<hb_script_t>(script) : HB_SCRIPT_COMMON);
    // Without optional ligatures a caret can stand between any two Latin letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->font, buffer, &noLigatures, 1);

    // HarfBuzz returns glyphs in visual order, so right-to-left text needs no reversing here.
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto toEms = [this](hb_position_t units) { return static_cast<float>(units) * _handles->emsPerUnit; };
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, toEms(positions[i].x_advance), toEms(positions[i].x_offset),
                     toEms(-positions[i].y_offset)};
    }
    return glyphs;
}

FontFace::Ink FontFace::ink(std::uint32_t glyph) const {
    // Stays zero, and so gives an empty box, if the font has no extents for the glyph.
    hb_glyph_extents_t box{};
    hb_font_get_glyph_extents(_handles->font, glyph, &box);
    const auto toEms = [this](hb_position_t units) { return static_cast<float>(units) * _handles->emsPerUnit; };
    // The height is negative in HarfBuzz. With 1000 units per em, a bearing of 700 and a height of
    // -710 give a top of -0.7 and a bottom of 0.01.
    return {toEms(box.x_bearing), toEms(-box.y_bearing), toEms(box.x_bearing + box.width),
            toEms(-box.y_bearing - box.height)};
}

// The resolution of 72 dots per inch makes a point equal a pixel, so the size can be given in
// pixels. Any failure to load or render gives an empty bitmap.
GlyphBitmap FontFace::rasterize(std::uint32_t glyph, double pixelsPerEm, double shiftX, double spread) const {
    FT_Face face = _handles->face;
    // Unhinted, so that the drawn glyphs agree with a layout that is the same at every scale.
    if (FT_Set_Char_Size(face, 0, std::max<FT_Pos>(1, toSubpixels(pixelsPerEm)), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // The shift has to reach the outline before it is copied and rendered, so that the coverage
    // reflects the part of a pixel.
    FT_Outline_Translate(&face->glyph->outline, toSubpixels(shiftX), 0);

    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(face->glyph, &image) != 0) {
        return {};
    }
    FT_Stroker stroker = nullptr;
    if (spread > 0 && FT_Stroker_New(_handles->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toSubpixels(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, which lies `spread` pixels further out, and
        // frees the original. Without a stroker the glyph stays as thin as it was.
        FT_Glyph_StrokeBorder(&image, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        bitmap = copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(image));
    }
    // Frees the bitmap glyph after a successful rendering, or the outline that is left in `image`
    // after a failed one.
    FT_Done_Glyph(image);
    return bitmap;
}

}  // namespace brannoc
