/*
 * Carries texts between the tables' rows and gettext catalogues, matching them by key. Export
 * reads every table, builds one growing text for each language, and writes the catalogues last.
 * Import reads the catalogues into maps, compares each translation with what its cell already
 * means, and rewrites only the cells that differ. A language is an index shared by LANGUAGES,
 * PLURAL_FORMS, PLURAL_RULES and the vectors here; 0 is English, the source, so the loops start at
 * 1. In a row the key comes first, so a language's cell is one further on.
 */
#include "content/text/Translations.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>

#include "content/base/SourceError.h"
#include "content/text/Tables.h"

namespace brannoc::content {
namespace {

/// The gettext rule of each language's forms, in the order of PLURAL_FORMS.
constexpr std::array PLURAL_RULES{
    "nplurals=2; plural=(n != 1);",
    "nplurals=2; plural=(n != 1);",
    "nplurals=2; plural=(n != 1);",
    "nplurals=2; plural=(n != 1);",
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
    "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);",
    "nplurals=1; plural=0;",
};

// Counts the names in PLURAL_FORMS: "one few many" gives 3. It must agree with the `nplurals` of
// the same index in PLURAL_RULES.
size_t formCount(size_t language) {
    return split(PLURAL_FORMS[language], " ").size();
}

/// A counted text's forms in a language, one for each that the language has: one given form serves them all.
Words formsOf(const std::string& text, size_t language) {
    Words forms = split(text, FORM_SEPARATOR);
    // In Russian, a lone "x" becomes "x", "x", "x". Several given forms pass through uncounted.
    if (forms.size() == 1)
        forms.resize(formCount(language), forms.front());
    return forms;
}

// One language with separated forms makes the whole row counted, even where the English has a
// single form.
bool isCounted(const Words& texts) {
    return std::ranges::any_of(texts,
                               [](const std::string& text) { return text.find(FORM_SEPARATOR) != std::string::npos; });
}

// Line breaks must be escaped, because a catalogue's string may not run over the end of its line.
// `unquoted` reverses this.
std::string quoted(const std::string& text) {
    std::string result = "\"";
    for (const char c : text) {
        switch (c) {
            case '\n': result += "\\n"; break;
            case '\t': result += "\\t"; break;
            case '"': result += "\\\""; break;
            case '\\': result += "\\\\"; break;
            default: result += c;
        }
    }
    return result + '"';
}

/// The text of a quoted string of a catalogue.
std::string unquoted(std::string_view text) {
    // Cutting from the first quote to the last lets a whole line be passed in, so `msgstr[1] "a"`
    // gives `a`.
    text = text.substr(text.find('"') + 1);
    text = text.substr(0, text.rfind('"'));
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        switch (const char code = text[++i]) {
            case 'n': result += '\n'; break;
            case 't': result += '\t'; break;
            case 'r': result += '\r'; break;
            default: result += code;
        }
    }
    return result;
}

/// A cell of a table for this text.
std::string escaped(const std::string& text) {
    std::string cell;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Cells are trimmed when read, so a space at either end must be escaped to survive; inner
        // ones need not be: " a b " becomes "\sa b\s".
        if (c == ' ' && (i == 0 || i + 1 == text.size()))
            cell += "\\s";
        else if (c == '\n')
            cell += "\\n";
        else if (c == '|' || c == '\\')
            cell += std::string("\\") + c;
        else
            cell += c;
    }
    return cell;
}

// What has been read so far of one catalogue entry. The header has an empty context, by which it
// is told from the texts and dropped.
struct Entry {
    std::string context;
    Words translations;
    bool fuzzy = false;
};

/// Each key's translation, in one catalogue.
std::map<std::string, Words> readCatalogue(const Path& file) {
    std::map<std::string, Words> translations;
    Entry entry;
    // The string that a following line of quoted text extends. It points into `entry` or to
    // `ignored`, so it is cleared when the entry is, and set anew whenever a form is appended, as
    // that may move the others.
    std::string* continued = nullptr;
    const auto finish = [&] {
        // One form with text is enough; an entry whose forms are all empty has not been
        // translated.
        const bool translated = std::ranges::any_of(entry.translations, [](const auto& text) { return !text.empty(); });
        if (!entry.context.empty() && !entry.fuzzy && translated)
            translations[entry.context] = entry.translations;
        entry = {};
        continued = nullptr;
    };
    std::string ignored;
    for (const std::string& line : split(readFile(file), "\n")) {
        if (line.empty()) {
            finish();
        } else if (line.starts_with("#,")) {
            entry.fuzzy = entry.fuzzy || line.find("fuzzy") != std::string::npos;
        } else if (line.starts_with('#')) {
        } else if (line.starts_with('"') && continued) {
            *continued += unquoted(line);
        } else if (line.starts_with("msgctxt ")) {
            // Entries need not be parted by an empty line. Flags stand before the context, so an
            // entry that holds nothing but a flag stays open here and keeps it.
            if (!entry.context.empty() || !entry.translations.empty())
                finish();
            continued = &(entry.context = unquoted(line));
        } else if (line.starts_with("msgstr")) {
            // The number in `msgstr[1]` is not read: forms are taken in the order in which they
            // stand.
            continued = &entry.translations.emplace_back(unquoted(line));
        } else {
            continued = &(ignored = unquoted(line));  // msgid and msgid_plural: the English stays in the tables
        }
    }
    // The last entry may have no empty line after it.
    finish();
    return translations;
}

/// What a cell of `language` should say for the catalogue's forms, or nothing where it says that already.
std::optional<std::string> changedText(const Words& texts, size_t language, const Words& forms) {
    if (!isCounted(texts)) {
        if (forms.front() == texts[language])
            return std::nullopt;
        // In a cell, "=" says the same as the English.
        return forms.front() == texts.front() ? "=" : escaped(forms.front());
    }
    Words wanted = forms;
    // Both sides are spread to the language's full number of forms before they are compared, so a
    // cell with one form for all equals a catalogue that repeats it, and keeps its short spelling.
    if (wanted.size() == 1)
        wanted.resize(formCount(language), wanted.front());
    if (wanted == formsOf(texts[language], language))
        return std::nullopt;
    // "=" takes over the English forms, so it suits only a language with as many of them: German
    // has 2 as well, Arabic has 6.
    if (wanted == formsOf(texts.front(), 0) && formCount(language) == formCount(0))
        return "=";
    // Equal forms shrink to one again: "x", "x", "x" is written as "x", not "x ~ x ~ x".
    const bool oneForm = std::ranges::all_of(wanted, [&](const auto& form) { return form == wanted.front(); });
    Words cells;
    for (const std::string& form : oneForm ? Words{wanted.front()} : wanted)
        cells.push_back(escaped(form));
    return fmt::format("{}", fmt::join(cells, " ~ "));
}

/// The row with the catalogues' translations, or the same line.
std::string translatedRow(const std::string& line, const std::vector<std::map<std::string, Words>>& catalogues,
                          size_t& changes) {
    // The raw cells keep padding and escapes for writing the row back; the read ones serve for
    // comparing.
    Words raw = rawCells(line);
    const Words cells = readCells(line);
    const Words texts = translations(cells.front(), {cells.begin() + 1, cells.end()});
    bool changed = false;
    for (size_t language = 1; language < LANGUAGES.size(); ++language) {
        const auto found = catalogues[language].find(cells.front());
        if (found == catalogues[language].end())
            continue;
        const auto text = changedText(texts, language, found->second);
        if (!text)
            continue;
        // A single text for every language becomes a row of its own for each.
        if (raw.size() == 2) {
            // `key|Hi` with a German "Hallo" becomes `key|Hi | Hallo | = | = | = | = | =`. The row
            // then has eight cells, so a further language's change does not widen it again.
            if (!raw.back().ends_with(' '))
                raw.back() += ' ';
            raw.resize(LANGUAGES.size() + 1, " = ");
            raw.back() = " =";
        }
        std::string& cell = raw[language + 1];
        // Only the part between the padding is replaced, which keeps the columns aligned where the
        // lengths allow: " = " becomes " Hallo ". A blank cell has no such part, so the text goes
        // after its spaces.
        const size_t start = cell.find_first_not_of(' ');
        const size_t end = cell.find_last_not_of(' ');
        cell = cell.substr(0, start) + *text + (end == std::string::npos ? "" : cell.substr(end + 1));
        changed = true;
        ++changes;
    }
    if (!changed)
        return line;
    const std::string row = fmt::format("{}", fmt::join(raw, "|"));
    // The new row is read back as a table's row would be, so that a translation lacking a form or
    // placeholder throws while the tables are still untouched.
    const Words rowCells = readCells(row);
    translations(rowCells.front(), {rowCells.begin() + 1, rowCells.end()});
    return row;
}

/// The lines as they are, without trimming.
Words linesOf(const std::string& text) {
    // There is always one line more than there are line breaks: "a\n" gives "a" and "". Joining
    // them with "\n" therefore restores the text exactly, its last line break included.
    Words lines(1);
    for (const char c : text)
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    return lines;
}

bool isRow(const std::string& line) {
    const std::string text = trimmed(line);
    return !text.empty() && !text.starts_with('#');
}

}  // namespace

void exportTranslations(const Path& localeFolder, const Path& catalogues) {
    std::vector<std::string> entries(LANGUAGES.size());
    for (const Path& file : filesUnder(localeFolder, ".txt")) {
        Location location{file.lexically_relative(localeFolder).string(), 0};
        for (const std::string& line : split(readFile(file), "\n")) {
            // Counted before rows are told from the rest, so that blank lines and comments that
            // are skipped still count.
            ++location.line;
            if (!isRow(line))
                continue;
            const Words cells = readCells(line);
            const Words texts = blaming(location, [&] {
                return translations(cells.front(), {cells.begin() + 1, cells.end()});
            });
            const bool counted = isCounted(texts);
            // The first English form becomes `msgid` and the last `msgid_plural`; a lone form
            // serves as both.
            const Words english = counted ? split(texts.front(), FORM_SEPARATOR) : Words{texts.front()};
            for (size_t language = 1; language < LANGUAGES.size(); ++language) {
                std::string& out = entries[language];
                out += fmt::format("#: {}\nmsgctxt {}\nmsgid {}\n", location.text(), quoted(cells.front()),
                                   quoted(english.front()));
                if (!counted) {
                    out += fmt::format("msgstr {}\n\n", quoted(texts[language]));
                    continue;
                }
                out += fmt::format("msgid_plural {}\n", quoted(english.back()));
                const Words forms = formsOf(texts[language], language);
                for (size_t form = 0; form < forms.size(); ++form)
                    out += fmt::format("msgstr[{}] {}\n", form, quoted(forms[form]));
                out += "\n";
            }
        }
    }
    // Taken once, so that all catalogues bear the same time, and in UTC, as the fixed "+0000"
    // says.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char exported[32];
    std::strftime(exported, sizeof exported, "%Y-%m-%d %H:%M+0000", &utc);
    for (size_t language = 1; language < LANGUAGES.size(); ++language) {
        const std::string header = fmt::format(
            "# Brannoc's texts in '{}'. The context of each is its key; brannoc-content import-po takes them back.\n"
            "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: Brannoc\\n\"\n\"PO-Revision-Date: {}\\n\"\n"
            "\"Last-Translator: Brannoc's tables of texts\\n\"\n\"Language-Team: none\\n\"\n\"Language: {}\\n\"\n"
            "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
            "\"Content-Transfer-Encoding: 8bit\\n\"\n\"Plural-Forms: {}\\n\"\n\n",
            LANGUAGES[language], exported, LANGUAGES[language], PLURAL_RULES[language]);
        writeFile(catalogues / fmt::format("{}.po", LANGUAGES[language]), header + entries[language]);
    }
}

size_t importTranslations(const Path& catalogues, const Path& localeFolder) {
    std::vector<std::map<std::string, Words>> translated(LANGUAGES.size());
    for (size_t language = 1; language < LANGUAGES.size(); ++language) {
        // A language without a catalogue keeps an empty map, so its cells stay as they are.
        if (const Path file = catalogues / fmt::format("{}.po", LANGUAGES[language]); std::filesystem::exists(file))
            translated[language] = readCatalogue(file);
    }
    size_t changes = 0;
    // New texts wait here until every table has passed, because `translatedRow` may throw in a
    // later one.
    std::vector<std::pair<Path, std::string>> rewritten;
    for (const Path& file : filesUnder(localeFolder, ".txt")) {
        const std::string original = readFile(file);
        // `linesOf` rather than `split`, as the lines must join into the same bytes again.
        Words lines = linesOf(original);
        Location location{file.string(), 0};
        for (std::string& line : lines) {
            ++location.line;
            if (isRow(line))
                line = blaming(location, [&] { return translatedRow(line, translated, changes); });
        }
        if (std::string text = fmt::format("{}", fmt::join(lines, "\n")); text != original)
            rewritten.emplace_back(file, std::move(text));
    }
    for (const auto& [file, text] : rewritten)
        writeFile(file, text);
    return changes;
}

}  // namespace brannoc::content
