// Cutting source text into pieces, and reading numbers and names from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoc::content {

using Words = std::vector<std::string>;

std::string trimmed(std::string_view text);

/// The trimmed pieces between any of the separators, empty ones included.
Words split(std::string_view text, std::string_view separators);

/// The runs of text between white space. The last of `limit` words takes all that is left.
Words words(std::string_view text, size_t limit = std::string::npos);

std::optional<double> readNumber(std::string_view text);
double requireNumber(std::string_view text);
std::vector<double> requireNumbers(std::string_view text, size_t least, size_t most);

/// Names become file names and lookup keys, so they are held to letters, digits, '_' and '-'.
void requireName(std::string_view name);

}  // namespace brannoc::content
