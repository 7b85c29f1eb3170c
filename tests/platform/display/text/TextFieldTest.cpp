#include "platform/display/text/TextField.h"

#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/display/Sprite.h"
#include "platform/display/TexturePage.h"
#include "platform/display/text/FontFamily.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

class TextFieldTest : public testing::Test, public TestRuntime {
protected:
    static DrawList record(DisplayObject& object) {
        DrawList list;
        Painter(list, 4000, 4000, 1).draw(object);
        return list;
    }

    /// How many atlas pixels the first glyph has for each pixel that it covers.
    static double sharpness(const DrawList& list) {
        const int pageWidth = std::get<Bitmap>(list.calls.front().state.page->source()).width;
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
    for (int frame = 0; frame < 3; ++frame) {
        record(*field);
    }
    EXPECT_NEAR(sharpness(record(*field)), 1, 0.001);
}

TEST_F(TextFieldTest, ATextKeepsItsGlyphsWhenTheAtlasOverflows) {
    const Ref<TextField> early = make<TextField>("Early", format);
    record(*early);
    for (format.size = 400; format.size < 410; ++format.size) {
        EXPECT_EQ(record(*make<TextField>("ABCDEFGHIJ", format)).indices.size(), 10U * 6);
    }
    const DrawList late = record(*make<TextField>("Early", TextFormat{.font = FONT_LATIN_TITLE, .size = 20}));
    EXPECT_NE(record(*early).calls.front().state.page, late.calls.front().state.page);
    EXPECT_EQ(record(*early).extent(), late.extent());
}

TEST_F(TextFieldTest, ASingleLineScalesDownAboutItsMiddleButMeasuresWhole) {
    format.align = HAlign::Center;
    const Ref<TextField> label = make<TextField>("Surrender", format);
    const Point whole = label->measure();
    const Rect glyphs = label->glyphBounds();
    label->setOverflow(TextOverflow::ScaleDown);
    label->setBoxWidth(whole.x / 2);
    EXPECT_NEAR(label->textScale(), 0.5, 0.01);
    EXPECT_NEAR(label->glyphBounds().center().x, whole.x / 4, 1);
    EXPECT_NEAR(label->glyphBounds().center().y, glyphs.center().y, 0.5);
    EXPECT_EQ(label->measure(), whole);

    label->setText("Surrender\nnow");
    EXPECT_EQ(label->textScale(), 1);
}

}  // namespace
}  // namespace brannoc
