// Pictures of text in every family and style, written to shots/text-*.png beside the package for a person to look at.

#include <gtest/gtest.h>

#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/host/StageCamera.h"

namespace brannoc {
namespace {

constexpr Color CELL_COLOR = 0x2E1A5E;
constexpr double COLUMN = 395;

class TextGalleryTest : public testing::Test, public ThemedStage {
protected:
    // Lays a quad of the cell's size behind the text, so that the picture shows where the text
    // stands in its bounds. The box is returned for a shadow to be added.
    static Ref<TextBox> addCell(const Rect& area, const std::string& text, const TextBoxFormat& format) {
        stage().addChild(make<Quad>(area.width, area.height, CELL_COLOR))->setPosition(area.topLeft());
        return stage().addChild(make<TextBox>(area, text, format));
    }
};

/// The middle of the bright pixels in an area.
double inkMiddle(const Bitmap& picture, const Rect& area) {
    // Filled from top to bottom, so the first and last entries are the edges of the ink; repeated
    // rows do no harm.
    std::vector<int> rows;
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            // The cell's own green is 0x1A, far below the limit, and white text is far above it.
            // The faint pixels at a glyph's edge do not count.
            if (greenOf(picture.colorAt(x, y)) > 128) {
                rows.push_back(y);
            }
        }
    }
    // The 1 takes in the full height of the last row: rows 10 to 19 have their middle at 15.
    // Without any ink the result is 0, which lies outside the tolerance of the cells measured
    // here, so a font that draws nothing fails.
    return rows.empty() ? 0 : (rows.front() + rows.back() + 1) / 2.0;
}

TEST_F(TextGalleryTest, EveryFamilyIsCentredAtEverySize) {
    std::vector<Rect> latinCells;
    double x = 10;
    for (const char* font : {FONT_GLOBAL, FONT_LATIN_TITLE, FONT_PERSIAN_BODY, FONT_PERSIAN_TITLE}) {
        double y = 10;
        for (const int size : {14, 18, 30, 48}) {
            const TextBoxFormat format(size, COLOR_WHITE, HAlign::Center, TextStyle::Global, font);
            // Sizes 14 and 18 both get the least height of 30; 30 gets 42 and 48 gets 60.
            const double height = std::max(30, size + 12);
            // Noted before the samples are placed, so it is the cell of the first one. Its
            // capitals have no descenders to pull the middle of the ink down.
            latinCells.emplace_back(x, y, COLUMN - 10, height);
            for (const char* sample : {"THE END", "salam 123 Привет", "سلام ۱۲۳ فروشگاه"}) {
                addCell({x, y, COLUMN - 10, height}, sample, format.singleLine());
                y += height + 8;
            }
        }
        x += COLUMN;
    }
    shoot("text-families");
    const Bitmap picture = StageCamera().capture();
    for (const Rect& cell : latinCells) {
        // The tolerance grows with the cell: 2.5 pixels at a height of 30, 4 at a height of 60.
        EXPECT_NEAR(inkMiddle(picture, cell), cell.center().y, 1 + cell.height / 20) << cell.x << "," << cell.y;
    }
}

TEST_F(TextGalleryTest, StylesInEnglishRussianAndPersian) {
    const std::array<const char*, 3> samples[] = {
        {"en", "Level 12 ► 13", "Win 3 battles (any mode) to unlock the Brannoc chest · 25% more coins — 2× faster!"},
        {"ru", "Уровень 12 ► 13", "Выиграйте 3 боя (в любом режиме) и откройте сундук Brannoc · на 25% больше монет!"},
        {"fa", "سطح 12 ► 13",
         "برای باز کردن صندوق Brannoc در 3 نبرد (هر حالتی) پیروز شوید · 25% سکهٔ بیشتر "
         "می‌گیرید!"},
    };
    double x = 10;
    for (const auto& [language, title, body] : samples) {
        // The language is switched before the column's boxes are made, so that they are built
        // under it.
        speak(language);
        const double width = 510;
        addCell({x, 10, width, 70}, title, TextBoxFormat::title(48, 0xFFA21F).centered())
            ->setShadow(TextShadow::outline(3, COLOR_BLACK));
        addCell({x, 90, width, 44}, title, TextBoxFormat::title(32))->setShadow();
        addCell({x, 144, width, 140}, body, TextBoxFormat::title(24).centered());
        addCell({x, 294, width, 110}, body, TextBoxFormat::body(22));
        addCell({x, 414, width, 60}, body, TextBoxFormat::body(14));
        addCell({x, 484, width, 32}, body, TextBoxFormat::body(20).singleLine());
        addCell({x, 526, width, 60}, body, TextBoxFormat::body(40).shrinkTo());
        // Latin, Persian and Cyrillic letters share one text here in each of the three languages,
        // which puts both writing directions into one box.
        addCell({x, 596, width, 40}, concat("Tank_99 علی Дима ● ", title), TextBoxFormat::global(24));
        // Twice the text of the cell at y 294, in little more than half its height.
        addCell({x, 646, width, 60}, concat(body, " ", body), TextBoxFormat::body(22));
        x += width + 20;
    }
    shoot("text-styles");
}

}  // namespace
}  // namespace brannoc
