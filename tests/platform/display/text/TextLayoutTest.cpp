/*
 * Lays out Latin, Persian and mixed texts and checks line breaks, glyph order, digits, ink
 * positions, carets and selections. Most tests compare one layout with another instead of with
 * fixed numbers, so they do not depend on the exact measures of the fonts. `glyphIds` and
 * `wrapped` reduce a layout to lists that can be compared. Offsets into a text are bytes of UTF-8,
 * and glyphs and cells run from left to right as drawn, whatever the direction of the text.
 */
#include "platform/display/text/TextLayout.h"

#include <gmock/gmock.h>

#include "platform/display/text/FontFace.h"
#include "platform/display/text/FontFamily.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test, public TestRuntime {
protected:
    TextFormat plain{.font = FONT_PLAIN, .size = 20};
    TextFormat persian{.font = FONT_PERSIAN_BODY, .size = 20, .direction = TextDirection::RightToLeft};
};

// A glyph id has a meaning only within its font face, so compare layouts of the same font.
std::vector<std::uint32_t> glyphIds(const TextLayout& layout) {
    std::vector<std::uint32_t> ids;
    for (const TextLayout::Glyph& glyph : layout.glyphs()) {
        ids.push_back(glyph.id);
    }
    return ids;
}

std::vector<std::string> wrapped(const std::string& text, const TextFormat& format, double width) {
    const TextLayout layout(text, format, {.width = width, .wordWrap = true});
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines()) {
        // The range of a line keeps the space at which it was broken but leaves out the line feed.
        lines.push_back(text.substr(line.begin, line.end - line.begin));
    }
    return lines;
}

TEST_F(TextLayoutTest, BreaksAtWordsLineFeedsAndInsideOverlongWords) {
    const double twoWords = TextLayout("one two", plain).width();
    // The space at the break does not count towards the width; otherwise "one two " would not fit
    // a line as wide as "one two".
    EXPECT_THAT(wrapped("one two one two", plain, twoWords), ElementsAre("one two ", "one two"));
    EXPECT_THAT(wrapped("one two", plain, twoWords - 1), ElementsAre("one ", "two"));
    // A carriage return with its line feed is one break, and a line feed at the very end opens an
    // empty last line.
    EXPECT_THAT(wrapped("a\r\n\nb\n", plain, 100), ElementsAre("a", "", "b", ""));
    // Even with no room at all a line takes one letter, so that the layout moves on.
    EXPECT_THAT(wrapped("mmm", plain, 0), ElementsAre("m", "m", "m"));
    EXPECT_DOUBLE_EQ(TextLayout("one two one", plain, {.width = twoWords, .wordWrap = true}).width(), twoWords);
}

TEST_F(TextLayoutTest, JoinsPersianAndKeepsEmbeddedLatinAndNumbersInOrder) {
    const std::string text = "اب xy 12 (د)";
    const TextLayout layout(text, persian);
    std::string leftToRight;
    for (const TextLayout::Cell& cell : layout.lines().front().cells) {
        leftToRight += text.substr(cell.begin, cell.end - cell.begin) + "|";
    }
    // Read from the right this is the text as written, while "xy" and "12" keep their own order
    // from left to right.
    EXPECT_EQ(leftToRight, ")|د|(| |x|y| |1|2| |ب|ا|");
    // The non-joiner U+200C keeps the two letters apart, so they take other shapes than the joined
    // pair.
    EXPECT_NE(glyphIds(TextLayout("سس", persian)), glyphIds(TextLayout("س\u200Cس", persian)));
    EXPECT_LT(TextLayout("سس", persian).width(), 2 * TextLayout("س", persian).width());
}

TEST_F(TextLayoutTest, FamiliesDrawCapitals) {
    const TextFormat title{.font = FONT_LATIN_TITLE};
    // The "ß" becomes two letters, so capitals can have more glyphs than the text has characters.
    EXPECT_EQ(glyphIds(TextLayout("Groß да", title)), glyphIds(TextLayout("GROSS ДА", title)));
    EXPECT_NE(glyphIds(TextLayout("a", plain)), glyphIds(TextLayout("A", plain)));
}

TEST_F(TextLayoutTest, PersianDigitsAreForNumbersAndNotForNamesTagsOrAddresses) {
    // `drawn` is what `text` should look like with Persian digits switched on. Where both are
    // equal, the digits belong to a name, a tag or an address and must stay.
    const struct {
        const char* font;
        const char* text;
        const char* drawn;
    } cases[] = {
        {FONT_PERSIAN_BODY, "109", "۱۰۹"},
        {FONT_PERSIAN_BODY, "12,345 سکه، 3, 4", "۱۲٬۳۴۵ سکه، ۳, ۴"},
        {FONT_PERSIAN_TITLE, "سطح 12/50 (+3%)", "سطح ۱۲/۵۰ (+۳٪)"},
        {FONT_PERSIAN_BODY, "سرور: server1", "سرور: server1"},
        // An "x" for "times" makes no name of a count.
        {FONT_PERSIAN_TITLE, "x6 و 1,500x و x1b", "x۶ و ۱٬۵۰۰x و x1b"},
        {FONT_GLOBAL, "#P33UQ2Y 7 (#538441)", "#P33UQ2Y ۷ (#538441)"},
        {FONT_GLOBAL, "Guest-A1B2C3\n4 ali1@mail.com", "Guest-A1B2C3\n۴ ali1@mail.com"},
        {FONT_GLOBAL, "Иван2\u00A05", "Иван2\u00A0۵"},
        {FONT_LATIN_TITLE, "۱۲ 1", "۱۲ ۱"},
        // The Persian zero is a dot, so a decimal point takes the Persian separator; a full stop stays.
        {FONT_PERSIAN_BODY, "انرژی 2.3 و ۷.۸، برد 3.", "انرژی ۲٫۳ و ۷٫۸، برد ۳."},
        // A name put into a sentence keeps its digits; an isolate that only orders a number does not.
        {FONT_PERSIAN_BODY, "نسخهٔ v1.2 و \u20661.5\u2069", "نسخهٔ v1.2 و \u2066۱٫۵\u2069"},
        {FONT_PERSIAN_BODY, "\u2068رضا12\u2069 3 بار", "\u2068رضا12\u2069 ۳ بار"},
    };
    for (const auto& [font, text, drawn] : cases) {
        SCOPED_TRACE(text);
        const TextFormat asWritten{.font = font, .size = 20, .direction = TextDirection::RightToLeft};
        TextFormat persianDigits = asWritten;
        persianDigits.persianDigits = true;
        // The expected text already has its Persian digits, so it is laid out with the switch off,
        // and equal glyphs mean an equal replacement.
        EXPECT_EQ(glyphIds(TextLayout(text, persianDigits)), glyphIds(TextLayout(drawn, asWritten)));
        if (std::string_view(text) != drawn) {
            // Without the switch the glyphs must differ; otherwise the comparison above would also
            // pass for a font that draws both kinds of digit alike.
            EXPECT_NE(glyphIds(TextLayout(text, asWritten)), glyphIds(TextLayout(drawn, asWritten)));
        }
    }
}

// Drawn as the faces have it, the zero is a speck beside the other digits.
TEST_F(TextLayoutTest, ThePersianZeroGrowsAboutItsMiddleAndKeepsItsPlaceInTheLine) {
    const TextLayout layout("۱۰۱", persian);
    ASSERT_EQ(layout.glyphs().size(), 3U);
    const TextLayout::Glyph& one = layout.glyphs()[0];
    const TextLayout::Glyph& zero = layout.glyphs()[1];
    const double growth = zero.size / one.size;
    EXPECT_GE(growth, 1.5);

    const FontFace::Ink ink = zero.face->ink(zero.id);
    // The ink is measured in units of the size, from the pen's line. To grow about its middle, the
    // zero has to shift its pen: with a middle at -0.25 and a growth from 20 to 30, it goes down
    // by 0.25 * 10 = 2.5.
    const auto middle = [&](double size, double penY) { return penY + (ink.top + ink.bottom) / 2 * size; };
    EXPECT_NEAR(middle(zero.size, zero.y), middle(zero.size / growth, one.y), 0.01);
    // The larger zero must not push its neighbours away, so the width stays the sum of the single
    // digits.
    EXPECT_NEAR(layout.width(), TextLayout("۱", persian).width() * 2 + TextLayout("۰", persian).width(), 0.01)
        << "it keeps its advance";
}

// Persian writes its decimal separator on the line and its thousands separator raised. Drawn alike, as commas on the
// line, 2.7 reads as 27.
TEST_F(TextLayoutTest, PersianNumbersTakeADecimalMarkOnTheLineAndARaisedThousandsMark) {
    for (const char* font : {FONT_PERSIAN_BODY, FONT_PERSIAN_TITLE, FONT_LATIN_TITLE}) {
        SCOPED_TRACE(font);
        const TextFormat format{.font = font, .size = 40, .direction = TextDirection::RightToLeft};
        // The top and bottom of a glyph's ink within the layout, where y grows downwards.
        const auto inkOf = [](const TextLayout& layout, std::size_t index) {
            const TextLayout::Glyph& glyph = layout.glyphs().at(index);
            const FontFace::Ink ink = glyph.face->ink(glyph.id);
            return std::pair{glyph.y + ink.top * glyph.size, glyph.y + ink.bottom * glyph.size};
        };
        // With the same digit on both sides, index 1 is the mark and index 0 a digit in either
        // direction.
        const TextLayout thousands("۳٬۳", format);
        const TextLayout decimal("۳٫۳", format);
        const auto [digitTop, digitBottom] = inkOf(thousands, 0);
        const double middle = (digitTop + digitBottom) / 2;
        EXPECT_LT(inkOf(thousands, 1).second, middle);
        EXPECT_GT(inkOf(decimal, 1).first, middle);
        // The mark has to reach into the lowest quarter of the digit. With a digit from -28 to 0,
        // the middle is -14 and the mark's bottom must be below -7.
        EXPECT_GT(inkOf(decimal, 1).second, digitBottom - (digitBottom - digitTop) / 4);
    }
}

TEST_F(TextLayoutTest, EveryFamilyHasEveryScriptAndSymbol) {
    for (const char* font :
         {FONT_LATIN_TITLE, FONT_PERSIAN_TITLE, FONT_PERSIAN_BODY, FONT_GLOBAL, FONT_PLAIN, FONT_MONOSPACE}) {
        // The text ends with a direction mark, which has no picture of its own, and with a byte
        // that is not valid UTF-8. Neither may come out as a missing glyph.
        const TextLayout layout("Añ Яж گچ ۴ ►●·•×–—…→ ≈ Ա ক क ა א ก\u200F\xFF", {.font = font});
        // Glyph 0 is what a font shows for a character it lacks.
        EXPECT_THAT(glyphIds(layout), testing::Not(testing::Contains(0))) << font;
    }
}

TEST_F(TextLayoutTest, TheCorrectionCentresEveryFamilyAndEvensItsLines) {
    for (const char* font : {FONT_LATIN_TITLE, FONT_PERSIAN_TITLE, FONT_PERSIAN_BODY, FONT_GLOBAL}) {
        for (const double size : {14, 18, 30, 48}) {
            const double correction = FontFamily::named(font).correction(size);
            const TextFormat format{.font = font, .size = size, .leading = correction};
            const TextLayout line("HEX", format);
            // The ink's middle, moved down by the correction, has to meet the middle of a line
            // that is taller by the same amount, within 8% of the size: 2.4 at a size of 30.
            EXPECT_NEAR(line.inkBounds().center().y + correction, (line.height() + correction) / 2, size * 0.08)
                << font;
            // The second line adds just the distance between lines, so at a size of 30 it must be
            // 38.4, give or take 4.2.
            EXPECT_NEAR(TextLayout("H\nH", format).height() - line.height(), size * 1.28, size * 0.14) << font;
        }
    }
}

TEST_F(TextLayoutTest, EllipsisEndsTheLineOnItsTrailingSide) {
    const TextFrame frame{.width = 80, .ellipsis = true};
    const TextLayout latin("a rather long line", plain, frame);
    EXPECT_LE(latin.width(), 80.5);
    EXPECT_EQ(glyphIds(latin).back(), glyphIds(TextLayout("…", plain)).back());
    // Persian ends on the left, so there the ellipsis is the first glyph.
    EXPECT_EQ(glyphIds(TextLayout("یک خط بسیار بلند و دراز", persian, frame)).front(),
              glyphIds(TextLayout("…", persian)).front());
    // A text that fits keeps its five glyphs and gets no ellipsis.
    EXPECT_EQ(TextLayout("short", plain, frame).glyphs().size(), 5U);

    const TextLayout tooTall("a rather long line of many words\nand more", plain,
                             {.width = 80, .wordWrap = true, .height = 60});
    // Two lines fit the height of 60, and the ellipsis then marks the text that was cut off below
    // them.
    EXPECT_EQ(tooTall.lines().size(), 2U);
    EXPECT_EQ(glyphIds(tooTall).back(), glyphIds(latin).back());
}

TEST_F(TextLayoutTest, CaretsAndTapsAgreeInBothDirections) {
    for (const std::string text : {"one two\ne\u0301 three", "سلام دنیا\nخوب است"}) {
        plain.direction = TextDirection::Auto;
        plain.align = HAlign::Center;
        const TextLayout layout(text, plain, {.width = 60, .wordWrap = true});
        // The steps go from one whole character to the next, not byte by byte. At the end of the
        // text `offsetAfter` stays where it is, so the loop has to stop before it.
        for (std::size_t offset = 0; offset < text.size(); offset = layout.offsetAfter(offset)) {
            EXPECT_EQ(layout.offsetAt(layout.caretAt(offset).center()), offset) << text;
            EXPECT_EQ(layout.offsetBefore(layout.offsetAfter(offset)), offset) << text;
        }
        EXPECT_EQ(layout.offsetAfter(text.size()), text.size());
    }
    // The letter has one byte and its combining accent two, and a caret may not stand between
    // them.
    EXPECT_EQ(TextLayout("e\u0301x", plain).offsetAfter(0), 3U);
    // The loop above left `plain` centred, so an empty text has its caret in the middle of the 60.
    EXPECT_EQ(TextLayout("", plain, {.width = 60}).caretAt(0).x, 30);
}

TEST_F(TextLayoutTest, ASelectionAcrossDirectionsHasSeparateBoxes) {
    const TextLayout layout("ab سلام", plain);
    // The first five bytes are "ab " and the first Persian letter. That letter stands at the far
    // right, with unselected letters between it and the Latin part.
    EXPECT_EQ(layout.selection(0, 5).size(), 2U);
    // An end beyond the text is cut back to it, and boxes that touch come out as one, as large as
    // the line.
    EXPECT_THAT(layout.selection(0, 99), ElementsAre(layout.lines().front().box));
    EXPECT_TRUE(layout.selection(1, 1).empty());
}

}  // namespace
}  // namespace brannoc
