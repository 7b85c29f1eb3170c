// The digits that the screens draw: numbers in the language's own, and names, tags and codes as they were written.

#include <gtest/gtest.h>

#include "client/lang/TextManager.h"
#include "client/ui/text/TextBox.h"
#include "client/ui/theme/ThemedStage.h"
#include "client/util/StringUtil.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextLayout.h"

namespace brannoc {
namespace {

class ScreenDigitsTest : public testing::Test, public ThemedStage {};

std::vector<std::uint32_t> glyphIds(const TextLayout& layout) {
    std::vector<std::uint32_t> ids;
    for (const TextLayout::Glyph& glyph : layout.glyphs())
        ids.push_back(glyph.id);
    return ids;
}

/// The glyphs of `drawn` in the field's font, with every digit as it is written.
std::vector<std::uint32_t> glyphsOf(std::string_view drawn, const TextField& field) {
    TextFormat asWritten = field.format();
    asWritten.persianDigits = false;
    return glyphIds(TextLayout(drawn, asWritten));
}

enum class Kind { Body, Title, Global, Chat, English, Input };

TEST_F(ScreenDigitsTest, NumbersTakeTheLanguagesDigitsAndWhatPlayersWroteKeepsItsOwn) {
    using enum Kind;
    using StringUtil::formatCompactDuration, StringUtil::formatCount, StringUtil::formatSecondsToHHMMSS;
    const struct {
        const char* language;
        Kind kind;
        /// Made in the language, as the screens make it.
        std::function<std::string()> text;
        const char* drawn;
    } cases[] = {
        {"en", Body, [] { return formatCount("count_coin", 12345); }, "12,345 coins"},
        {"ru", Title, [] { return formatCount("count_coin", 5); }, "5 монет"},
        {"de", Global, [] { return std::string("9"); }, "9"},
        {"es", Body, [] { return formatCompactDuration(3725); }, "1h 2m 5s"},
        {"pt", Title, [] { return std::string("0/3500"); }, "0/3500"},
        // Arabic writes ASCII digits in every font, as its texts do.
        {"ar", Body, [] { return formatCount("count_coin", 12345); }, "12,345 عملة"},
        {"ar", Title, [] { return std::string("المستوى 12 · 0/3500"); }, "المستوى 12 · 0/3500"},
        {"ar", Global, [] { return std::string("9"); }, "9"},
        {"ar", Chat, [] { return std::string("فزنا 3 - 1"); }, "فزنا 3 - 1"},
        // Persian draws its numbers in Persian digits, whoever formatted them.
        {"fa", Body, [] { return formatCount("count_coin", 12345); }, "۱۲,۳۴۵ سکه"},
        {"fa", Title, [] { return std::string("0/3500"); }, "۰/۳۵۰۰"},
        {"fa", Global, [] { return std::string("9"); }, "۹"},
        {"fa", Global, [] { return formatSecondsToHHMMSS(3725); }, "۰۱:۰۲:۰۵"},
        {"fa", Body, [] { return formatCompactDuration(3725); }, "۱h ۲m ۵s"},
        {"fa", Chat, [] { return std::string("بردیم 3 به 1"); }, "بردیم ۳ به ۱"},
        // ...but not in names, tags, ids, addresses and codes, nor in what someone wrote in another script.
        {"fa", Body, [] { return concat(TextManager::getString("server_target"), ": server1"); }, "سرور: server1"},
        {"fa", Global, [] { return std::string("Guest-4K7Q2M9ZX"); }, "Guest-4K7Q2M9ZX"},
        {"fa", Global, [] { return std::string("#538441  |  12/50"); }, "#538441  |  ۱۲/۵۰"},
        {"fa", Body, [] { return std::string("ali7@mail.com"); }, "ali7@mail.com"},
        {"fa", Chat, [] { return std::string("gg, 3 to 1"); }, "gg, 3 to 1"},
        {"fa", English, [] { return std::string("Granted 100 gems"); }, "Granted 100 gems"},
        {"fa", Input, [] { return std::string("1234"); }, "1234"},
    };
    for (const auto& [language, kind, text, drawn] : cases) {
        speak(language);
        const std::string shown = text();
        SCOPED_TRACE(concat(language, " ", shown));
        if (kind == Input) {
            const Ref<TextInput> input = stage().addChild(make<TextInput>());
            input->setText(shown);
            input->validate();
            const TextField& field = *input->findChild<TextField>();
            EXPECT_EQ(glyphIds(field.layout()), glyphsOf(drawn, field));
            input->removeFromParent();
            continue;
        }
        const TextBoxFormat format = kind == Body      ? TextBoxFormat::body(20)
                                     : kind == Title   ? TextBoxFormat::title(20)
                                     : kind == Chat    ? TextBoxFormat::global(20).followingText(shown)
                                     : kind == English ? TextBoxFormat::global(20).asciiDigits()
                                                       : TextBoxFormat::global(20);
        const Ref<TextBox> box = make<TextBox>(shown, format);
        box->validate();
        EXPECT_EQ(glyphIds(box->textField().layout()), glyphsOf(drawn, box->textField()));
    }
}

}  // namespace
}  // namespace brannoc
