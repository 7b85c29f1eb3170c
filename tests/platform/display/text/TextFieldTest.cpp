/*
 * Draws text fields into draw lists and inspects the calls, vertices and atlas pages that come
 * out, without a screen. `record` does the drawing, and `sharpness` and `glyphTexels` read the
 * atlas back through the texture coordinates in the list. Drawing also changes state: it puts
 * glyphs on the atlas and lets a field settle on a resolution, so the number and order of `record`
 * calls matter in these tests.
 */
#include "platform/display/text/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Text.h"
#include "platform/display/Sprite.h"
#include "platform/display/TexturePage.h"
#include "platform/display/text/FontFamily.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

class TextFieldTest : public testing::Test, public TestRuntime {
protected:
    // The canvas of 4000 by 4000 leaves room for the largest texts here, ten letters at a size of
    // just over 400.
    static DrawList record(DisplayObject& object) {
        DrawList list;
        Painter(list, 4000, 4000, 1).draw(object);
        return list;
    }

    /// How many atlas pixels the first glyph has for each pixel that it covers.
    static double sharpness(const DrawList& list) {
        const int pageWidth = std::get<Bitmap>(list.calls.front().state.page->source()).width;
        // The texture coordinates are fractions of the page, so they are multiplied by its width
        // before they are compared with pixels. A result of 1 means one texel per pixel, and less
        // means that the glyph is stretched. The list must hold at least one glyph.
        return (list.vertices[1].u - list.vertices[0].u) * pageWidth / (list.vertices[1].x - list.vertices[0].x);
    }

    TextFormat format{.font = FONT_LATIN_TITLE, .size = 20};
};

TEST_F(TextFieldTest, LabelsOfAllFontsColoursAndShadowsShareOneDrawCall) {
    const Ref<Sprite> labels = make<Sprite>();
    for (int i = 0; i < 100; ++i) {
        const TextFormat own{.font = i % 2 ? FONT_PERSIAN_BODY : FONT_GLOBAL, .size = 14.0 + i % 20, .color = Color(i)};
        labels->addChild(make<TextField>(concat("Label سلام ", i), own))->setShadows({TextShadow{}});
    }
    // This first drawing only fills the atlas. Its pages may still grow along the way, so the
    // calls are counted on the second.
    record(*labels);
    const DrawList second = record(*labels);
    EXPECT_EQ(second.calls.size(), 1U);
    EXPECT_TRUE(second == record(*labels));
}

TEST_F(TextFieldTest, StaysNearlySharpWhileScalingAndExactlySoAtRest) {
    const Ref<TextField> field = make<TextField>("Sharp", format);
    for (double scale = 0.5; scale < 3; scale += 0.07) {
        field->setScale(scale);
        EXPECT_GT(sharpness(record(*field)), 0.85) << scale;
    }
    // The scale stays the same over these drawings, which gives the field time to replace its
    // nearly sharp glyphs with exact ones.
    for (int frame = 0; frame < 3; ++frame) {
        record(*field);
    }
    EXPECT_NEAR(sharpness(record(*field)), 1, 0.001);
}

/// The atlas texels under each glyph's quad, row by row, and the pages that they are on.
std::pair<std::vector<std::uint8_t>, std::vector<const TexturePage*>> glyphTexels(const DrawList& list) {
    std::vector<std::uint8_t> texels;
    std::vector<const TexturePage*> pages;
    // Where the current call's indices begin: the calls take their indices from one list, one call
    // after the other.
    std::size_t first = 0;
    for (const DrawCall& call : list.calls) {
        const auto& page = std::get<Bitmap>(call.state.page->source());
        pages.push_back(call.state.page.get());
        // A glyph is two triangles, hence six indices.
        for (std::size_t quad = first; quad < first + call.indexCount; quad += 6) {
            // The bounds start inside out, at the far ends of the range from 0 to 1, so the first
            // corner replaces them all.
            float left = 1, top = 1, right = 0, bottom = 0;
            for (std::size_t corner = quad; corner < quad + 6; ++corner) {
                const DrawVertex& vertex = list.vertices[list.indices[corner]];
                left = std::min(left, vertex.u), right = std::max(right, vertex.u);
                top = std::min(top, vertex.v), bottom = std::max(bottom, vertex.v);
            }
            // A fraction times the page size can come out just beside the whole number. Rounding
            // keeps the same rows and columns when the page's height, and with it the fraction,
            // changes.
            for (long y = std::lround(top * page.height); y < std::lround(bottom * page.height); ++y) {
                for (long x = std::lround(left * page.width); x < std::lround(right * page.width); ++x) {
                    texels.push_back(page.pixels[y * page.width + x]);
                }
            }
        }
        first += call.indexCount;
    }
    return {texels, pages};
}

/// Pages start short and grow as glyphs fill them: a text drawn again finds its glyphs on the taller page, with the
/// same texels, and lets the shorter one go. A full page is forgotten, and a text drawn again then still shows its
/// glyphs.
TEST_F(TextFieldTest, ATextKeepsItsGlyphsAsTheAtlasGrowsAndOverflows) {
    const Ref<TextField> early = make<TextField>("Early", format);
    const auto [texels, pages] = glyphTexels(record(*early));
    ASSERT_FALSE(texels.empty());
    // A weak pointer, so that the test itself does not keep the page alive and `expired` can show
    // that the field let it go.
    const std::weak_ptr<TexturePage> firstPage = record(*early).calls.front().state.page;

    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Ten sizes of the alphabet are ten separate sets of glyphs, enough to make the page grow. The
    // early field keeps its own size of 20 while the fixture's format changes.
    for (format.size = 100; format.size < 110; ++format.size) {
        record(*make<TextField>(alphabet, format));
    }
    tick();
    const DrawList again = record(*early);
    EXPECT_EQ(again.calls.size(), 1U);
    EXPECT_NE(again.calls.front().state.page.get(), pages.front());
    EXPECT_EQ(glyphTexels(again).first, texels);
    // The loop leaves the size at 110, so this draws yet another set; both texts must be on the
    // same current page.
    EXPECT_EQ(again.calls.front().state.page, record(*make<TextField>(alphabet, format)).calls.back().state.page);
    EXPECT_TRUE(firstPage.expired());

    for (format.size = 400; format.size < 410; ++format.size) {
        // However full the atlas gets, none of the ten glyphs may be missing, at six indices each.
        EXPECT_EQ(record(*make<TextField>("ABCDEFGHIJ", format)).indices.size(), 10U * 6);
    }
    // The format is written out because the fixture's own size is 410 by now.
    const DrawList late = record(*make<TextField>("Early", TextFormat{.font = FONT_LATIN_TITLE, .size = 20}));
    EXPECT_EQ(record(*early).extent(), late.extent());
    EXPECT_EQ(glyphTexels(record(*early)).first, texels);
}

TEST_F(TextFieldTest, ASingleLineScalesDownAboutItsMiddleButMeasuresWhole) {
    format.align = HAlign::Center;
    const Ref<TextField> label = make<TextField>("Surrender", format);
    const Point whole = label->measure();
    const Rect glyphs = label->glyphBounds();
    label->setOverflow(TextOverflow::ScaleDown);
    label->setBoxWidth(whole.x / 2);
    EXPECT_NEAR(label->textScale(), 0.5, 0.01);
    // The box is half as wide as the text, so its middle is at a quarter of the whole width.
    EXPECT_NEAR(label->glyphBounds().center().x, whole.x / 4, 1);
    EXPECT_NEAR(label->glyphBounds().center().y, glyphs.center().y, 0.5);
    EXPECT_EQ(label->measure(), whole);

    label->setText("Surrender\nnow");
    // Shrinking is for a single line only; with a second line the text returns to its full size.
    EXPECT_EQ(label->textScale(), 1);
}

}  // namespace
}  // namespace brannoc
