/*
 * Takes locale tables out to gettext catalogues and back, and checks that only intended changes
 * arrive. One test round-trips the game's real tables, and the other edits the catalogues of a
 * small table as a translator would. Both export first, since the import reads the catalogues and
 * updates the tables in place, and both work on copies in a temporary folder.
 */
#include "content/text/Translations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include "content/base/SourceError.h"

namespace brannoc::content {
namespace {

// One row of each kind: plain texts, a name with only its English cell, a counted text with each
// language's forms, and a text with escapes that the others take over with "=".
constexpr std::string_view TABLE = R"(# key | en | de | es | pt | ru | ar | fa
greeting | Hello | Hallo | Hola | Olá | Привет | مرحبا | سلام
brand | Brannoc
count_coin | ### coin ~ ### coins | ### Münze ~ ### Münzen | ### moneda ~ ### monedas | ### moeda ~ ### moedas | ### монета ~ ### монеты ~ ### монет | ### عملة ~ عملة واحدة ~ عملتين ~ ### عملات ~ ### عملة ~ ### عملة | ### سکه
lines | One\nTwo \| three\s | = | = | = | = | = | =
)";

class Translations : public testing::Test {
protected:
    ~Translations() override { std::filesystem::remove_all(_root); }

    Path folder(std::string_view name) const { return _root / name; }
    /// Replaces a text of a catalogue, as a translator would.
    void edit(std::string_view language, const std::string& from, const std::string& to) {
        const Path file = folder("po") / fmt::format("{}.po", language);
        std::string text = readFile(file);
        // Only the first match is replaced, so a text that occurs more than once needs its msgctxt
        // line in front to pick the right entry.
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        writeFile(file, text.replace(at, from.size(), to));
    }

    const Path _root = std::filesystem::temp_directory_path() / ("brannoc-translations-" + std::to_string(getpid()));
};

// The game's own tables go out to catalogues that gettext accepts, and come back unchanged to the byte.
TEST_F(Translations, TheTablesComeBackFromTheirCataloguesUnchanged) {
    // The recursive copy creates the target folder but not its parent.
    std::filesystem::create_directories(_root);
    std::filesystem::copy(CONTENT_SOURCE_DIR "/locale", folder("locale"), std::filesystem::copy_options::recursive);
    exportTranslations(folder("locale"), folder("po"));
    for (const char* language : {"de", "es", "pt", "ru", "ar", "fa"}) {
        const Path catalogue = folder("po") / fmt::format("{}.po", language);
        // Needs gettext's msgfmt on the path; without it the command fails, and so does the test.
        EXPECT_EQ(std::system(fmt::format("msgfmt --check -o /dev/null '{}'", catalogue.string()).c_str()), 0)
            << language;
    }
    EXPECT_EQ(importTranslations(folder("po"), folder("locale")), 0u);
    for (const Path& file : filesUnder(CONTENT_SOURCE_DIR "/locale")) {
        EXPECT_EQ(readFile(folder("locale") / file.filename()), readFile(file)) << file;
    }
}

// A translator's changes reach their cells, in every kind of row, and nothing else moves; a guess marked fuzzy is
// left out, and a translation that the build would refuse changes nothing.
TEST_F(Translations, ATranslatorsChangesReachTheirCellsAlone) {
    writeFile(folder("locale") / "home.txt", TABLE);
    exportTranslations(folder("locale"), folder("po"));
    edit("de", "msgstr \"Hallo\"", "msgstr \"Servus\"");
    // The row had only its English cell. One translation makes the import write out the whole row,
    // with "=" for the languages that still follow English.
    edit("fa", "msgctxt \"brand\"\nmsgid \"Brannoc\"\nmsgstr \"Brannoc\"",
         "msgctxt \"brand\"\nmsgid \"Brannoc\"\nmsgstr \"برانوک\"");
    edit("ru", "msgstr[2] \"### монет\"", "msgstr[2] \"### монеток\"");
    // The catalogue holds the plain bar and space, and the import has to turn them back into "\|"
    // and "\s" for the table.
    edit("es", "msgctxt \"lines\"\nmsgid \"One\\nTwo | three \"\nmsgstr \"One\\nTwo | three \"",
         "msgctxt \"lines\"\nmsgid \"One\\nTwo | three \"\nmsgstr \"Uno\\nDos | tres \"");
    edit("pt", "#: home.txt:2\n", "#: home.txt:2\n#, fuzzy\n");
    edit("pt", "msgstr \"Olá\"", "msgstr \"Oi\"");

    // Counts the changed cells: one each in German, Persian, Russian and Spanish, and none for the
    // fuzzy Portuguese one.
    EXPECT_EQ(importTranslations(folder("po"), folder("locale")), 4u);
    const std::string expected = R"(# key | en | de | es | pt | ru | ar | fa
greeting | Hello | Servus | Hola | Olá | Привет | مرحبا | سلام
brand | Brannoc | = | = | = | = | = | برانوک
count_coin | ### coin ~ ### coins | ### Münze ~ ### Münzen | ### moneda ~ ### monedas | ### moeda ~ ### moedas | ### монета ~ ### монеты ~ ### монеток | ### عملة ~ عملة واحدة ~ عملتين ~ ### عملات ~ ### عملة ~ ### عملة | ### سکه
lines | One\nTwo \| three\s | = | Uno\nDos \| tres\s | = | = | = | =
)";
    EXPECT_EQ(readFile(folder("locale") / "home.txt"), expected);

    // Exports again so that the catalogues start from the accepted state and the next edit is the
    // only difference.
    exportTranslations(folder("locale"), folder("po"));
    // The second German form covers many counts, so it may not drop its "###".
    edit("de", "msgstr[1] \"### Münzen\"", "msgstr[1] \"Münzen\"");
    EXPECT_THROW(importTranslations(folder("po"), folder("locale")), SourceError);
    EXPECT_EQ(readFile(folder("locale") / "home.txt"), expected);
}

}  // namespace
}  // namespace brannoc::content
