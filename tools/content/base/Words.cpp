/*
 * Cuts text at separators or white space and turns pieces into checked values. The pieces are
 * trimmed copies, so they outlive the text they came from. The `require` functions throw a
 * SyntaxError, which knows no file; a caller that does can add the place with `blaming`.
 */
#include "content/base/Words.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "content/base/SourceError.h"

namespace brannoc::content {
namespace {
constexpr std::string_view SPACE = " \t\r\n";
constexpr size_t NONE = std::string_view::npos;
}  // namespace

std::string trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(SPACE);
    return first == NONE ? "" : std::string(text.substr(first, text.find_last_not_of(SPACE) - first + 1));
}

// Gives one piece more than there are separators, so the result is never empty and callers may
// take its front or back: `a,,b` gives `a`, an empty piece and `b`, and empty text gives one empty
// piece.
Words split(std::string_view text, std::string_view separators) {
    Words pieces;
    while (true) {
        const size_t end = text.find_first_of(separators);
        pieces.push_back(trimmed(text.substr(0, end)));
        if (end == NONE)
            return pieces;
        text.remove_prefix(end + 1);
    }
}

Words words(std::string_view text, size_t limit) {
    Words found;
    for (size_t start = text.find_first_not_of(SPACE); start != NONE;) {
        // At the limit the end becomes NONE, so the word runs to the end of the text and the next
        // search finds nothing. With a limit of 2, `a b  c` gives `a` and `b  c`.
        const size_t end = found.size() + 1 == limit ? NONE : text.find_first_of(SPACE, start);
        found.push_back(trimmed(text.substr(start, end - start)));
        start = text.find_first_not_of(SPACE, end);
    }
    return found;
}

std::optional<double> readNumber(std::string_view text) {
    double value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // The whole text must be used up, so `12px` and a trailing space are refused. The parser
    // accepts `inf` and `nan`, which the last test turns away.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double requireNumber(std::string_view text) {
    if (const auto value = readNumber(text))
        return *value;
    throw SyntaxError("'" + std::string(text) + "' is not a number");
}

std::vector<double> requireNumbers(std::string_view text, size_t least, size_t most) {
    std::string spaced(text);
    // Commas count as white space, so `1,2 3` and `1, 2, 3` both give three numbers.
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::vector<double> values;
    for (const std::string& word : words(spaced))
        values.push_back(requireNumber(word));
    if (values.size() < least || values.size() > most) {
        const std::string range = std::to_string(least) + (most > least ? " to " + std::to_string(most) : "");
        throw SyntaxError("expected " + range + " numbers in '" + std::string(text) + "'");
    }
    return values;
}

void requireName(std::string_view name) {
    // The character is taken as unsigned because isalnum is undefined for negative values, which
    // bytes above 127 can be.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    if (name.empty() || !std::all_of(name.begin(), name.end(), allowed)) {
        throw SyntaxError("'" + std::string(name) + "' is not a valid name");
    }
}

}  // namespace brannoc::content
