#pragma once

// Which form of a counted text a number takes in each language. A counted text lists its forms in this order:
// English, German, Spanish and Portuguese: one (1), other.
// Russian: one (1, 21, 31, ... but not 11), few (2-4, 22-24, ... but not 12-14), many (the rest, 0 included).
// Arabic: zero (0), one (1), two (2), few (3-10, 103-110, ...), many (11-99, 111-199, ...), other (100-102, ...).
// Persian: a single form, since a noun stays singular after a number.

#include <string_view>

namespace brannoc {

/// How many forms a counted text has in the language; 1 for an unknown language.
int pluralFormCount(std::string_view language);
/// The position of the form that `count` takes among the language's forms. A negative count takes the form of its
/// size, and a fraction the form that fractions take (other; few in Russian).
int pluralFormIndex(std::string_view language, double count);

}  // namespace brannoc
