/*
 * Turns the rows of the locale tables into one JSON dictionary for each language. A line is cut
 * into cells and unescaped, its first cell becomes the key, and the others are checked as
 * translations of the first text. Rows from the different files gather in one map, so a key may
 * appear only once among them. Nothing is added to the package until each row has passed, and a
 * fault names the file and line of its row.
 */
#include "content/text/Dictionaries.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <array>
#include <set>

#include "content/base/Words.h"
#include "content/text/Tables.h"

namespace brannoc::content {
namespace {

constexpr std::array POSITIONAL_MARKERS{"###", "$$$", "%%%", "@@@"};

// The location is kept so that a later duplicate can point back to this row.
struct Row {
    Location location;
    Words texts;
};

// `\s` writes a space that must survive the trimming at the edge of a cell, and `\|` a bar that
// does not end it.
char unescaped(char code) {
    switch (code) {
        case 'n': return '\n';
        case 's': return ' ';
        case '|':
        case '\\': return code;
        default: throw SyntaxError(fmt::format("unknown escape '\\{}'", code));
    }
}

}  // namespace

// Cuts at bare bars but leaves escapes as they were written: `a\|b|c` gives `a\|b` and `c`. A
// backslash takes the next character with it, so an escaped bar is never seen as a separator. Even
// an empty line gives one cell.
Words rawCells(const std::string& line) {
    Words raw(1);
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '|')
            raw.emplace_back();
        else if (line[i] == '\\')
            raw.back() += line.substr(i++, 2);
        else
            raw.back() += line[i];
    }
    return raw;
}

Words readCells(const std::string& line) {
    Words cells;
    for (const std::string& padded : rawCells(line)) {
        // Trimming comes before unescaping, or it would also strip the spaces and line breaks that
        // were written as escapes. A backslash at the very end of a cell is refused as an unknown
        // escape, because the character after it is the string's closing null.
        const std::string cell = trimmed(padded);
        std::string& text = cells.emplace_back();
        for (size_t i = 0; i < cell.size(); ++i)
            text += cell[i] == '\\' ? unescaped(cell[++i]) : cell[i];
    }
    return cells;
}

namespace {

// Counts repeats and ignores order, since a translation may move placeholders but not drop or
// double them: `{n} of {n} ###` gives `###` once and `{n}` twice.
std::multiset<std::string> placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (const std::string marker : POSITIONAL_MARKERS) {
        for (size_t at = 0; (at = text.find(marker, at)) != std::string::npos; at += marker.size())
            found.insert(marker);
    }
    for (size_t open = 0; (open = text.find('{', open)) != std::string::npos; ++open) {
        found.insert(text.substr(open, text.find('}', open) - open + 1));
    }
    return found;
}

/// Each language's forms of a counted text, checked against the English placeholders, and joined again trimmed.
void checkForms(const std::string& key, Words& texts) {
    // The last English form sets what the forms of each language must hold, the other English
    // forms included.
    const std::multiset<std::string> expected = placeholders(split(texts.front(), FORM_SEPARATOR).back());
    // Lets a form for one exact number, whose name starts with `=`, leave out one placeholder.
    // Where `{n}` and `{name}` are expected, such a form may hold `{name}` alone, but not a
    // placeholder that English lacks. The sets are sorted, as the inclusion test requires.
    const auto lacksOnlyOne = [&](const std::multiset<std::string>& found) {
        return found.size() + 1 == expected.size() && std::ranges::includes(expected, found);
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        Words names = split(PLURAL_FORMS[i], " ");
        Words forms = split(texts[i], FORM_SEPARATOR);
        // A language whose words do not change with this number says it once.
        if (forms.size() == 1 && names.size() > 1)
            names = {"other"};
        if (forms.size() != names.size()) {
            throw SyntaxError(fmt::format("'{}' in '{}' needs {} forms ({}), split by '{}'", key, LANGUAGES[i],
                                          names.size(), PLURAL_FORMS[i], FORM_SEPARATOR));
        }
        for (size_t form = 0; form < forms.size(); ++form) {
            const std::multiset<std::string> found = placeholders(forms[form]);
            if (forms[form].empty() || (found != expected && !(names[form].starts_with('=') && lacksOnlyOne(found)))) {
                throw SyntaxError(fmt::format("'{}' in '{}', form '{}', must have the English placeholders [{}]", key,
                                              LANGUAGES[i], names[form], fmt::join(expected, " ")));
            }
        }
        texts[i] = fmt::format("{}", fmt::join(forms, FORM_SEPARATOR));
    }
}

}  // namespace

// Gives exactly one text for each language, in the order of LANGUAGES, or throws. A single text
// serves them all, and `=` repeats the first. The texts must be all filled or all empty.
Words translations(const std::string& key, Words texts) {
    if (texts.size() == 1)
        texts.resize(LANGUAGES.size(), texts.front());
    if (texts.size() != LANGUAGES.size()) {
        throw SyntaxError(
            fmt::format("'{}' has {} texts, but needs {}", key, texts.size(), fmt::join(LANGUAGES, " | ")));
    }
    for (size_t i = 1; i < texts.size(); ++i) {
        // Resolved before the test for emptiness, so that `=` beside an empty first text becomes
        // empty too and passes.
        if (texts[i] == "=")
            texts[i] = texts.front();
        if (texts[i].empty() != texts.front().empty()) {
            throw SyntaxError(
                fmt::format("'{}' has no text in '{}'", key, texts[i].empty() ? LANGUAGES[i] : LANGUAGES[0]));
        }
    }
    // One text with a separator is enough to have the whole row checked as counted, even where
    // other languages give a single form.
    if (std::ranges::any_of(texts,
                            [](const std::string& text) { return text.find(FORM_SEPARATOR) != std::string::npos; })) {
        checkForms(key, texts);
        return texts;
    }
    const std::multiset<std::string> expected = placeholders(texts.front());
    for (size_t i = 1; i < texts.size(); ++i) {
        if (placeholders(texts[i]) != expected) {
            throw SyntaxError(fmt::format("'{}' in '{}' must have the English placeholders [{}]", key, LANGUAGES[i],
                                          fmt::join(expected, " ")));
        }
    }
    return texts;
}

namespace {

void readRow(const std::string& line, const Location& location, std::map<std::string, Row>& rows) {
    // Checked here because jsonString passes bytes above 127 through unchanged, and JSON must be
    // UTF-8.
    if (!g_utf8_validate(line.data(), std::ssize(line), nullptr))
        throw SyntaxError("the line is not UTF-8");
    const Words cells = readCells(line);
    const std::string& key = cells.front();
    if (key.empty())
        throw SyntaxError("the row has no key");
    // The translations are checked before the key is looked up, so a faulty row is reported as
    // such even if it is also a duplicate. For a duplicate, `row` is the earlier one, whose place
    // goes into the message.
    const auto [row, isNew] = rows.emplace(key, Row{location, translations(key, {cells.begin() + 1, cells.end()})});
    if (!isNew)
        throw SyntaxError("duplicate text '" + key + "', also at " + row->second.location.text());
}

std::string jsonString(const std::string& text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            result += '\\';
        if (static_cast<unsigned char>(c) < ' ')
            result += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            result += c;
    }
    return result + '"';
}

}  // namespace

void packageDictionaries(const Path& localeFolder, Package& package) {
    std::map<std::string, Row> rows;
    for (const Path& file : filesUnder(localeFolder, ".txt")) {
        Location location{file, 0};
        // Split keeps empty lines, so the count matches the file. It also trims, so an indented
        // `#` still starts a comment.
        for (const std::string& line : split(readFile(file), "\n")) {
            ++location.line;
            if (!line.empty() && !line.starts_with('#'))
                blaming(location, [&] { readRow(line, location, rows); });
        }
    }
    for (size_t i = 0; i < LANGUAGES.size(); ++i) {
        Words members;
        // The map gives the keys in sorted order, so moving rows about in the sources leaves the
        // bytes, and the key made from them, unchanged.
        for (const auto& [key, row] : rows)
            members.push_back(jsonString(key) + ":" + jsonString(row.texts[i]));
        package.addBytes(fmt::format("locale/{}.json", LANGUAGES[i]), {localeFolder},
                         fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n")));
    }
}

}  // namespace brannoc::content
