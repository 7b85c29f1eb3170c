#pragma once

/// Text is UTF-8 throughout. Lengths and limits count UTF-16 units, and no cut ever splits a character.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brannoc {

/// One argument of `concat` or `formatText`: a text, a flag or a number. It only borrows a text.
class TextPiece {
public:
    TextPiece(const char* text) : content(std::string_view(text)) {}
    TextPiece(std::string_view text) : content(text) {}
    TextPiece(const std::string& text) : content(std::string_view(text)) {}
    TextPiece(const char& letter) : content(std::string_view(&letter, 1)) {}
    TextPiece(bool flag) : content(std::string_view(flag ? "true" : "false")) {}
    TextPiece(double number) : content(number) {}
    template <std::integral Integer>
    TextPiece(Integer number) : content(static_cast<std::int64_t>(number)) {}
    TextPiece(const void*) = delete;

    std::variant<std::string_view, std::int64_t, double> content;
};

namespace detail {
std::string concatPieces(std::initializer_list<TextPiece> pieces);
std::string formatPieces(std::string_view pattern, std::initializer_list<TextPiece> pieces);
}  // namespace detail

/// `concat("chest", id, "_", 0.5)`. Numbers take their shortest form.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    return detail::concatPieces({TextPiece(pieces)...});
}

/// `formatText("battle_bg_{:02}", arena)`, in the syntax of std::format.
template <class... Pieces>
std::string formatText(std::string_view pattern, const Pieces&... pieces) {
    return detail::formatPieces(pattern, {TextPiece(pieces)...});
}

/// Invalid bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);
void appendUtf8(std::string& text, char32_t codePoint);
bool isValidUtf8(std::string_view text);

std::size_t utf16Length(std::string_view text);
std::size_t codePointCount(std::string_view text);
/// The longest start of the text that fits in so many UTF-16 units.
std::string cutToLength(std::string_view text, std::size_t utf16Units);
/// Negative, 0 or positive, by UTF-16 units.
int compareUtf16(std::string_view a, std::string_view b);

std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool isWhiteSpace(char32_t codePoint);
bool isLetter(char32_t codePoint);
/// Without Unicode white space at either end.
std::string trim(std::string_view text);
/// With Arabic-Indic and Persian digits as ASCII ones, for tags and numbers that a player types.
std::string toAsciiDigits(std::string_view text);

bool contains(std::string_view text, std::string_view part);
std::string replaceFirst(std::string_view text, std::string_view placeholder, const TextPiece& replacement);
std::string replaceAll(std::string_view text, std::string_view placeholder, const TextPiece& replacement);
/// Keeps empty fields: an empty text gives one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
/// For a value in an address's query: every byte but letters, digits and "-_.!~*'()" as %XX.
std::string encodeUriComponent(std::string_view text);

}  // namespace brannoc
