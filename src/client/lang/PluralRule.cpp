/*
 * Turns a language and a count into the position of a plural form. Both public functions start
 * from `ruleOf`, so the index stays below the form count for the same language, and a caller that
 * has checked the number of forms can index without a further test. A new rule needs a case in
 * both switches.
 */
#include "client/lang/PluralRule.h"

#include "client/lang/Language.h"

#include <cmath>
#include <cstdint>

namespace brannoc {
namespace {

enum class Rule { OneOther, Slavic, Arabic, Single };

Rule ruleOf(std::string_view language) {
    if (language == Language::RUSSIAN)
        return Rule::Slavic;
    if (language == Language::ARABIC)
        return Rule::Arabic;
    if (language == Language::ENGLISH || language == Language::GERMAN || language == Language::SPANISH ||
        language == Language::PORTUGUESE)
        return Rule::OneOther;
    return Rule::Single;
}

// 21 gives 0 and 22 gives 1, but 11 and 12 give 2, because the teens are told apart by their last
// two digits. 111 ends in 11 and gives 2 as well.
int slavicForm(std::int64_t n) {
    const std::int64_t lastDigit = n % 10;
    const std::int64_t lastTwo = n % 100;
    if (lastDigit == 1 && lastTwo != 11)
        return 0;
    if (lastDigit >= 2 && lastDigit <= 4 && (lastTwo < 12 || lastTwo > 14))
        return 1;
    return 2;
}

// 0, 1 and 2 are their own index, but only as whole numbers: 102 ends in 02, fits neither range
// and gives 5. 103 gives 3 and 111 gives 4.
int arabicForm(std::int64_t n) {
    if (n <= 2)
        return static_cast<int>(n);
    const std::int64_t lastTwo = n % 100;
    if (lastTwo >= 3 && lastTwo <= 10)
        return 3;
    if (lastTwo >= 11)
        return 4;
    return 5;
}

}  // namespace

int pluralFormCount(std::string_view language) {
    switch (ruleOf(language)) {
        case Rule::OneOther: return 2;
        case Rule::Slavic: return 3;
        case Rule::Arabic: return 6;
        case Rule::Single: return 1;
    }
    return 1;
}

int pluralFormIndex(std::string_view language, double count) {
    const double size = std::abs(count);
    const Rule rule = ruleOf(language);
    if (rule == Rule::Single)
        return 0;
    // NaN and infinity must leave here with the fractions, since converting them to an integer is
    // undefined.
    if (!std::isfinite(size) || size != std::floor(size))
        return rule == Rule::Arabic ? 5 : 1;
    // Only the last two digits matter beyond a hundred, and they keep a huge count inside the integer's range.
    const auto n = static_cast<std::int64_t>(size < 100 ? size : std::fmod(size, 100) + 100);
    // `n` lies between 0 and 199. The added 100 keeps large counts apart from small ones:
    // 1,000,001 becomes 101 and takes "other" in English, where a bare remainder of 1 would take
    // "one".
    switch (rule) {
        case Rule::OneOther: return n == 1 ? 0 : 1;
        case Rule::Slavic: return slavicForm(n);
        case Rule::Arabic: return arabicForm(n);
        case Rule::Single: return 0;
    }
    return 0;
}

}  // namespace brannoc
