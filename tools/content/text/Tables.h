// The rows of the texts' tables: a key, then the English, German, Spanish, Portuguese, Russian, Arabic and Persian.
#pragma once

#include <array>
#include <string_view>

#include "content/base/Words.h"

namespace brannoc::content {

inline constexpr std::array LANGUAGES{"en", "de", "es", "pt", "ru", "ar", "fa"};
/// The forms of a counted text in each language, in the game's order. A form marked '=' stands for a single count,
/// and may leave that count out: "a coin", "عملتان".
inline constexpr std::array PLURAL_FORMS{
    "=one other", "=one other", "=one other", "=one other", "one few many", "=zero =one =two few many other", "other"};
inline constexpr std::string_view FORM_SEPARATOR = "~";

/// The cells between bars as they are written, escapes and padding included.
Words rawCells(const std::string& line);
/// The cells' texts. They are trimmed before escapes are read, so that "\s" survives at an end.
Words readCells(const std::string& line);
/// The text of each language, from the cells after the key, with the forms of a counted text joined by '~' alone.
/// Throws a SyntaxError where a language lacks a text, a form or a placeholder of the English.
Words translations(const std::string& key, Words texts);

}  // namespace brannoc::content
