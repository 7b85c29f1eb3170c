/*
 * Checks how a text format settles its font, direction and alignment from the style and the
 * current language, how followingText lets the text itself decide the direction, and how far each
 * font is shifted vertically. The first two tests walk a table of cases, switching the language
 * before each format is built, because the outcome depends on the language at that moment.
 */
#include "client/ui/text/TextBoxFormat.h"

#include <gtest/gtest.h>

#include "client/lang/LanguageLoader.h"
#include "support/TestRuntime.h"

namespace brannoc {
namespace {

TEST(TextBoxFormatTest, TheStyleAndTheLanguageSettleFontDirectionAndAlignment) {
    const TestRuntime runtime;
    using enum TextStyle;
    using enum TextDirection;
    const struct {
        const char* language;
        TextStyle style;
        // Empty leaves the choice to style and language. A font asked for is not always kept:
        // FONT_GLOBAL stays in the English body case but becomes FONT_PERSIAN_BODY in the Persian
        // one.
        std::string askedFont;
        std::string font;
        TextDirection direction;
        HAlign align;
    } cases[] = {
        {"en", Body, "", FONT_LATIN_TITLE, LeftToRight, HAlign::Left},
        {"en", Body, FONT_GLOBAL, FONT_GLOBAL, LeftToRight, HAlign::Left},
        {"ru", Body, "", FONT_GLOBAL, LeftToRight, HAlign::Left},
        {"ru", Title, "", FONT_LATIN_TITLE, LeftToRight, HAlign::Left},
        {"fa", Body, FONT_GLOBAL, FONT_PERSIAN_BODY, RightToLeft, HAlign::Right},
        {"ar", Title, "", FONT_PERSIAN_TITLE, RightToLeft, HAlign::Right},
        {"fa", Global, "", FONT_GLOBAL, LeftToRight, HAlign::Center},
    };
    for (const auto& [language, style, askedFont, font, direction, align] : cases) {
        SCOPED_TRACE(language);
        LanguageLoader::instance().changeLanguage(language);
        const TextBoxFormat format(14, COLOR_BLACK, {}, style, askedFont);
        EXPECT_EQ(format.fontFamily, font);
        EXPECT_EQ(format.direction, direction);
        EXPECT_EQ(format.textAlign, align);
    }
}

TEST(TextBoxFormatTest, WrittenTextRunsTheWayOfItsFirstLetter) {
    const TestRuntime runtime;
    using enum TextDirection;
    // Digits and punctuation do not count as letters, so "2027: " is passed over and the Arabic
    // script after it decides. With no letter at all, as in "12:00 ..." or an empty text, the
    // language's own direction holds.
    const struct {
        const char* language;
        const char* text;
        TextDirection direction;
        HAlign align;
    } cases[] = {
        {"fa", "The servers are back.", LeftToRight, HAlign::Left},
        {"fa", "2027: \u0633\u0644\u0627\u0645", RightToLeft, HAlign::Right},
        {"en", "\u00ab\u0633\u0644\u0627\u0645\u00bb hello", RightToLeft, HAlign::Right},
        {"en", "Hello \u0633\u0644\u0627\u0645", LeftToRight, HAlign::Left},
        {"fa", "12:00 ...", RightToLeft, HAlign::Right},
        {"en", "", LeftToRight, HAlign::Left},
    };
    for (const auto& [language, text, direction, align] : cases) {
        SCOPED_TRACE(text);
        LanguageLoader::instance().changeLanguage(language);
        // The order matters: followingText comes last and replaces the centring with the side on
        // which the text starts.
        const TextBoxFormat format = TextBoxFormat::body(20).centered().followingText(text);
        EXPECT_EQ(format.direction, direction);
        EXPECT_EQ(format.textAlign, align);
    }
}

TEST(TextBoxFormatTest, TheCorrectionIsLinearAndCutTowardsZero) {
    const TestRuntime runtime;
    EXPECT_EQ(getTextYCorrection(FONT_LATIN_TITLE, 14), 0);
    EXPECT_EQ(getTextYCorrection(FONT_GLOBAL, 48), -14);
    EXPECT_NEAR(getTextYCorrection(FONT_PERSIAN_TITLE, 10), -8.2353, 1e-4);
    // A font list without a correction of its own is not shifted, whatever the size.
    EXPECT_EQ(getTextYCorrection("Verdana,Helvetica,_sans", 48), 0);

    const TextBoxFormat format(18.9, COLOR_BLACK, {}, TextStyle::Body, FONT_PERSIAN_BODY);
    // The correction keeps its fraction, as the -8.2353 above shows, but the padding is whole: a
    // value between -20 and -19 becomes -19, where rounding down would give -20.
    EXPECT_EQ(format.paddingTop(), -19);
}

}  // namespace
}  // namespace brannoc
