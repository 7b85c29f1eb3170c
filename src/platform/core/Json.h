#pragma once

#include "platform/core/Value.h"

#include <stdexcept>

namespace brannoc {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The deepest nesting of arrays and objects that `parseJson` reads.
inline constexpr std::size_t MAX_JSON_DEPTH = 128;

/// Throws JsonError for damaged, truncated or too deeply nested text.
Value parseJson(std::string_view text);
/// Absent where `parseJson` would throw.
Value tryParseJson(std::string_view text);

/// Members in insertion order, numbers in their shortest form, null for absent and for numbers that are not finite.
/// Without `indent`, no blanks.
std::string toJson(const Value& value, int indent = 0);
/// The same without blanks and with sorted keys, so that equal values give equal text.
std::string toCanonicalJson(const Value& value);

}  // namespace brannoc
