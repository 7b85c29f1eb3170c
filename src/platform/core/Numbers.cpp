/*
 * Converts doubles to integers and text, and text to numbers, giving defined results where a bare
 * cast would be undefined. The 32-bit conversions all end in `toUint32` and so wrap, while
 * `toInt64` clamps. Both parsers rely on `parseWhole`, which refuses text that it cannot use up
 * completely.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace brannoc {
namespace {

// `options` go on to `from_chars`, such as the base 16. Trailing characters ("12px") and values
// out of range both give no result.
template <class Number, class... Options>
std::optional<Number> parseWhole(std::string_view text, Options... options) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, options...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

// 2.5 gives 3 and -2.5 gives floor(-2.0) = -2, where `std::round` would give -3.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // Large values are first reduced modulo 2^32 so that they fit the 64-bit cast. Going through a
    // signed type lets negatives wrap: -1.5 is cut to -1 and becomes 4294967295.
    const double reduced = std::abs(value) < 0x1p62 ? value : std::fmod(value, 0x1p32);
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(reduced));
}

int toInt32(double value) {
    return static_cast<int>(toUint32(value));
}

std::int64_t toInt64(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 itself does not fit, hence `>=`; -2^63 does, so it is a valid lower clamp.
    return value >= 0x1p63 ? INT64_MAX : static_cast<std::int64_t>(std::max(value, -0x1p63));
}

int roundToInt(double value) {
    return toInt32(roundHalfUp(value));
}

int floorToInt(double value) {
    return toInt32(std::floor(value));
}

int ceilToInt(double value) {
    return toInt32(std::ceil(value));
}

std::string numberText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Catches negative zero too, which would otherwise print as "-0".
    if (value == 0) {
        return "0";
    }
    const bool plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    std::array<char, 40> buffer{};
    const auto style = plain ? std::chars_format::fixed : std::chars_format::scientific;
    const std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, style).ptr);
    // `to_chars` pads exponents to two digits: 1e-7 arrives as "1e-07" and leaves as "1e-7".
    return plain ? text : replaceFirst(text, "e-0", "e-");
}

// 0.125 with two decimals gives "0.13", and -0.125 gives "-0.13". Negative zero loses its sign.
std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return numberText(value);
    }
    // One step away from zero sends exact halves up, where the formatter would round them to even.
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : std::nextafter(value, 2 * value), decimals);
}

double parseNumber(std::string_view text) {
    const std::string trimmed = trim(text);
    std::string_view digits = trimmed;
    if (digits.empty()) {
        return 0;
    }
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        const auto number = parseWhole<std::uint64_t>(digits.substr(2), 16);
        return number ? static_cast<double>(*number) : NOT_A_NUMBER;
    }
    const double sign = digits.starts_with('-') ? -1 : 1;
    if (digits.starts_with('-') || digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    if (digits == "Infinity") {
        return sign * INFINITE;
    }
    // Keeps out a second sign, as in "--5", and the words "inf" and "nan", which `from_chars`
    // would accept.
    if (digits.find_first_of("0123456789.") != 0) {
        return NOT_A_NUMBER;
    }
    return sign * parseWhole<double>(digits).value_or(NOT_A_NUMBER);
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

}  // namespace brannoc
