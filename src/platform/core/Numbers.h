#pragma once

/// The game's number rules. Client, server and replays must agree on them, so nobody rounds or casts by hand.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
inline constexpr double INFINITE = std::numeric_limits<double>::infinity();
inline constexpr double PI = 3.141592653589793;

/// Halves go up: -2.5 gives -2.
double roundHalfUp(double value);
/// Cuts the fraction and wraps; NaN and the infinities give 0.
int toInt32(double value);
std::uint32_t toUint32(double value);
/// Cuts the fraction and clamps; NaN gives 0.
std::int64_t toInt64(double value);
int roundToInt(double value);
int floorToInt(double value);
int ceilToInt(double value);

/// The shortest text that reads back as the same number: "7", never "7.0". Also "NaN" and "Infinity".
std::string numberText(double value);
std::string fixedText(double value, int decimals);
/// The whole text, trimmed, as a decimal or "0x" number. Empty text is 0; anything else is NaN.
double parseNumber(std::string_view text);
/// Digits with an optional minus sign, and nothing else.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace brannoc
