// The little language between braces: variables, arithmetic, comparisons and a few functions.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brannoc::content {

using Variables = std::map<std::string, std::string, std::less<>>;

/// The value of an expression as text. A variable alone gives its text unchanged.
std::string evaluate(std::string_view expression, const Variables& variables);

bool holds(std::string_view condition, const Variables& variables);

/// Replaces each `{expression}` or `{expression:0width}`; `opening` is the mark that starts one.
std::string substitute(std::string_view text, const Variables& variables, std::string_view opening = "{");

std::string numberText(double value);

}  // namespace brannoc::content
