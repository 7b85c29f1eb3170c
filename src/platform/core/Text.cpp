/*
 * Handles UTF-8 text one code point at a time on top of utf8proc, and builds text from pieces with
 * fmt. Decoding, measuring, cutting, comparing and case mapping all draw characters through
 * `takeCodePoint`, so they agree on how invalid bytes count. Searching, splitting and URI encoding
 * work on bytes instead and leave invalid ones as they are. Nothing here keeps state between
 * calls.
 */
#include "platform/core/Text.h"

#include "platform/core/Numbers.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace brannoc {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // utf8proc gives a negative length for an invalid sequence. One byte is dropped then, so the
    // callers' loops always advance and decoding resumes at the next byte: FF 61 gives U+FFFD,
    // then "a".
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : REPLACEMENT_CHARACTER;
}

std::size_t unitsOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

/// In UTF-16 the characters beyond U+FFFF sort between U+D7FF and U+E000.
std::int64_t utf16Rank(char32_t codePoint) {
    // Lifts U+E000 to U+FFFF above the last code point, U+10FFFF. U+FFFD ranks as 0x11FFFD and so
    // comes after U+1F600, whose surrogates begin with D83D.
    return codePoint >= 0xE000 && codePoint <= 0xFFFF ? codePoint + 0x110000 : codePoint;
}

// Maps one character to one character, so a mapping that needs two letters must be done
// beforehand. Invalid bytes come out as U+FFFD.
std::string mapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    while (!text.empty()) {
        appendUtf8(result, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(takeCodePoint(text)))));
    }
    return result;
}

utf8proc_category_t categoryOf(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

}  // namespace

std::string detail::concatPieces(std::initializer_list<TextPiece> pieces) {
    std::string result;
    for (const TextPiece& piece : pieces) {
        if (const auto* text = std::get_if<std::string_view>(&piece.content)) {
            result += *text;
        } else if (const auto* integer = std::get_if<std::int64_t>(&piece.content)) {
            result += std::to_string(*integer);
        } else {
            result += numberText(std::get<double>(piece.content));
        }
    }
    return result;
}

std::string detail::formatPieces(std::string_view pattern, std::initializer_list<TextPiece> pieces) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const TextPiece& piece : pieces) {
        // Each piece is pushed with its own type, so number formats such as `{:02}` work. fmt
        // throws when the pattern does not suit the arguments.
        std::visit([&](auto content) { arguments.push_back(content); }, piece.content);
    }
    return fmt::vformat(pattern, arguments);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        result += takeCodePoint(text);
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t codePoint : text) {
        appendUtf8(result, codePoint);
    }
    return result;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    // The length is 0 for a value beyond U+10FFFF, which therefore adds nothing.
    text.append(bytes.begin(), bytes.begin() + length);
}

bool isValidUtf8(std::string_view text) {
    // An invalid byte comes back as the three bytes of U+FFFD, so the round trip differs. A U+FFFD
    // that was really in the text survives it.
    return encodeUtf8(decodeUtf8(text)) == text;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty()) {
        length += unitsOf(takeCodePoint(text));
    }
    return length;
}

std::size_t codePointCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string cutToLength(std::string_view text, std::size_t utf16Units) {
    std::size_t used = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // Measured before the character is taken, so that the cut falls in front of the one that
        // does not fit. With a limit of 2, "a😀b" counts 1, then 3, and gives "a".
        const std::size_t bytesBefore = text.size() - rest.size();
        used += unitsOf(takeCodePoint(rest));
        if (used > utf16Units) {
            return std::string(text.substr(0, bytesBefore));
        }
    }
    return std::string(text);
}

int compareUtf16(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (const auto difference = utf16Rank(takeCodePoint(a)) - utf16Rank(takeCodePoint(b))) {
            return difference < 0 ? -1 : 1;
        }
    }
    // One text is a start of the other here, and the shorter sorts first: "ab" against "abc" gives
    // 0 - 1 = -1. Both used up gives 0.
    return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
}

std::string toLower(std::string_view text) {
    return mapCodePoints(text, utf8proc_tolower);
}

// The sharp s is replaced first because `mapCodePoints` cannot turn one character into two: "groß"
// becomes "GROSS".
std::string toUpper(std::string_view text) {
    // Few fonts have a capital sharp s.
    return mapCodePoints(replaceAll(text, "ß", "SS"), utf8proc_toupper);
}

bool isWhiteSpace(char32_t codePoint) {
    const auto category = categoryOf(codePoint);
    // Tab to carriage return and U+FEFF are not in the Unicode separator categories, so they are
    // tested by value. The range relies on utf8proc numbering ZS, ZL and ZP in a row.
    return (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == 0xFEFF ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

bool isLetter(char32_t codePoint) {
    const auto category = categoryOf(codePoint);
    // Relies on the five letter categories, LU to LO, being numbered in a row.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

std::string trim(std::string_view text) {
    const std::u32string letters = decodeUtf8(text);
    const auto first = std::find_if_not(letters.begin(), letters.end(), isWhiteSpace);
    const auto last = std::find_if_not(letters.rbegin(), letters.rend(), isWhiteSpace).base();
    // In a text of white space alone `first` is the end and `last` the beginning, so the range
    // would be reversed.
    return first < last ? encodeUtf8({first, last}) : std::string();
}

std::string toAsciiDigits(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) {
        for (const char32_t zero : {U'\u0660', U'\u06F0'}) {
            // U+0663 is 3 past its zero and becomes "3". Once replaced, the letter is ASCII and
            // cannot match the second zero.
            if (letter >= zero && letter <= zero + 9)
                letter = U'0' + (letter - zero);
        }
    }
    return encodeUtf8(letters);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// An empty placeholder is found at 0, so the replacement goes in front; `replaceAll` leaves the
// text unchanged in that case.
std::string replaceFirst(std::string_view text, std::string_view placeholder, const TextPiece& replacement) {
    const std::size_t at = text.find(placeholder);
    if (at == std::string_view::npos) {
        return std::string(text);
    }
    return concat(text.substr(0, at), replacement, text.substr(at + placeholder.size()));
}

std::string replaceAll(std::string_view text, std::string_view placeholder, const TextPiece& replacement) {
    // The text is split before the replacement goes in, so a replacement that contains the
    // placeholder is not replaced again.
    return join(split(text, placeholder), concat(replacement));
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // An empty separator would be found at 0 without end; it gives the whole text as one field.
    // "a,,b" gives "a", "" and "b", and "a," ends with an empty field.
    while (!separator.empty() && contains(text, separator)) {
        const std::size_t at = text.find(separator);
        fields.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    fields.emplace_back(text);
    return fields;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

std::string encodeUriComponent(std::string_view text) {
    constexpr std::string_view UNRESERVED = "-_.!~*'()";
    std::string encoded;
    for (const char each : text) {
        // Unsigned, so that bytes from 0x80 up format as two hex digits. Each byte of a character
        // is escaped by itself: "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(each);
        const bool isAsciiAlphanumeric =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (isAsciiAlphanumeric || UNRESERVED.find(each) != std::string_view::npos) {
            encoded += each;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace brannoc
