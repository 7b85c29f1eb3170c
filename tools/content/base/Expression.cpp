/*
 * Evaluates small expressions over named variables and fills them into text. Evaluator is a
 * recursive descent parser that computes while it reads: each method handles one level of
 * precedence, calls the next tighter one for its operands and consumes what it has read from the
 * front of a shared view. A value is a number or a text, and a text that reads as a number counts
 * as one. evaluate() and holds() run one expression each, while substitute() does so for each
 * field between its opening and a closing brace.
 */
#include "content/base/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <variant>

#include "content/base/SourceError.h"
#include "content/base/Words.h"

namespace brannoc::content {
namespace {

using Term = std::variant<double, std::string>;

constexpr double DEGREE = std::numbers::pi / 180;

std::optional<double> asNumber(const Term& term) {
    if (const auto* value = std::get_if<double>(&term))
        return *value;
    return readNumber(std::get<std::string>(term));
}

std::string asText(const Term& term) {
    const auto* text = std::get_if<std::string>(&term);
    return text ? *text : numberText(std::get<double>(term));
}

double number(const Term& term) {
    const auto value = asNumber(term);
    return value ? *value : requireNumber(asText(term));
}

// A text that reads as a number is judged by it, so '0' is false; any other text is true unless
// empty.
bool isTrue(const Term& term) {
    const auto value = asNumber(term);
    return value ? *value != 0 : !asText(term).empty();
}

// Numbers are compared by value when both sides have one, so '1.0' equals 1; otherwise the texts
// must match exactly.
bool equal(const Term& a, const Term& b) {
    return asNumber(a) && asNumber(b) ? number(a) == number(b) : asText(a) == asText(b);
}

Term truth(bool value) {
    return value ? 1.0 : 0.0;
}

// The same seeds in the same order always give the same fraction. Seeds count in thousandths, so 0
// and 0.0001 are the same seed.
double seededFraction(const std::vector<double>& seeds) {
    uint64_t state = 0;
    for (const double seed : seeds) {
        state += static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9E3779B97F4A7C15;
        state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9;
        state = (state ^ (state >> 27)) * 0x94D049BB133111EB;
        state ^= state >> 31;
    }
    return std::ldexp(static_cast<double>(state >> 11), -53);
}

// values must not be empty; arguments() reads at least one. A known name with the wrong number of
// values falls through to the error.
double call(const std::string& name, const std::vector<double>& values) {
    const double first = values.front();
    if (name == "rand")
        return seededFraction(values);
    if (name == "min")
        return *std::min_element(values.begin(), values.end());
    if (name == "max")
        return *std::max_element(values.begin(), values.end());
    if (name == "pow" && values.size() == 2)
        return std::pow(first, values[1]);
    if (values.size() == 1) {
        if (name == "sin")
            return std::sin(first * DEGREE);
        if (name == "cos")
            return std::cos(first * DEGREE);
        if (name == "abs")
            return std::abs(first);
        if (name == "floor")
            return std::floor(first);
        // Halves go up, so -2.5 gives -2, where std::round would give -3.
        if (name == "round")
            return std::floor(first + 0.5);
        if (name == "sqrt")
            return std::sqrt(first);
    }
    throw SyntaxError(fmt::format("there is no function '{}' of {} values", name, values.size()));
}

/// Evaluates while it parses, one method for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Variables& variables) : _whole(text), _rest(text), _variables(variables) {}

    Term run() {
        Term value = choice();
        skipSpace();
        if (!_rest.empty())
            fail();
        return value;
    }

private:
    // Both branches are read and computed whatever the condition says, so an unknown variable in
    // the unused one still throws.
    Term choice() {
        Term condition = either();
        if (!take("?"))
            return condition;
        Term yes = choice();
        expect(":");
        Term no = choice();
        return isTrue(condition) ? yes : no;
    }

    Term either() {
        Term value = both();
        // The right side stands first so that it is always parsed; the other way round, a true
        // value would skip it and leave its text unread. The space after or keeps a longer word
        // from matching.
        while (take("||") || take("or "))
            value = truth(isTrue(both()) || isTrue(value));
        return value;
    }

    Term both() {
        Term value = comparison();
        while (take("&&") || take("and "))
            value = truth(isTrue(comparison()) && isTrue(value));
        return value;
    }

    Term comparison() {
        Term left = sum();
        if (take("=="))
            return truth(equal(left, sum()));
        if (take("!="))
            return truth(!equal(left, sum()));
        // The two-character signs must be tried before < and >, which are their prefixes. Only one
        // comparison is taken, so 1<2<3 leaves <3 over and fails.
        if (take("<="))
            return truth(number(left) <= number(sum()));
        if (take(">="))
            return truth(number(left) >= number(sum()));
        if (take("<"))
            return truth(number(left) < number(sum()));
        if (take(">"))
            return truth(number(left) > number(sum()));
        return left;
    }

    Term sum() {
        Term value = product();
        // Looping instead of recursing groups from the left: 10-3-2 is 5.
        while (true) {
            if (take("+"))
                value = number(value) + number(product());
            else if (take("-"))
                value = number(value) - number(product());
            else
                return value;
        }
    }

    // The sign of % follows the left side: -1 % 3 is -1.
    Term product() {
        Term value = operand();
        while (true) {
            if (take("*"))
                value = number(value) * number(operand());
            else if (take("/"))
                value = number(value) / number(operand());
            else if (take("%"))
                value = std::fmod(number(value), number(operand()));
            else
                return value;
        }
    }

    Term operand() {
        if (take("-"))
            return -number(operand());
        if (take("!"))
            return truth(!isTrue(operand()));
        if (take("(")) {
            Term value = choice();
            expect(")");
            return value;
        }
        if (take("'")) {
            std::string text = takeWhile([](unsigned char c) { return c != '\''; });
            expect("'");
            return text;
        }
        // Numbers and names share one scan, since both may hold digits and dots; the number is
        // tried first, then a call, then a variable. The take calls above have already skipped the
        // spaces, which takeWhile does not do.
        const std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty())
            fail();
        if (const auto value = readNumber(word))
            return *value;
        if (take("("))
            return call(word, arguments());
        const auto found = _variables.find(word);
        if (found == _variables.end())
            throw SyntaxError("unknown variable '" + word + "'");
        return found->second;
    }

    std::vector<double> arguments() {
        std::vector<double> values;
        do {
            values.push_back(number(choice()));
        } while (take(","));
        expect(")");
        return values;
    }

    std::string takeWhile(bool (*accepts)(unsigned char)) {
        std::string taken(_rest.begin(), std::find_if_not(_rest.begin(), _rest.end(), accepts));
        _rest.remove_prefix(taken.size());
        return taken;
    }

    void skipSpace() {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
    }

    bool take(std::string_view token) {
        skipSpace();
        if (!_rest.starts_with(token))
            return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!take(token))
            fail();
    }

    [[noreturn]] void fail() const { throw SyntaxError(fmt::format("cannot read the expression '{}'", _whole)); }

    std::string_view _whole;
    std::string_view _rest;
    const Variables& _variables;
};

std::string evaluatePadded(std::string_view field, const Variables& variables) {
    const size_t size = field.size();
    // n:03 pads with zeros to a width of 3: with n = 7 the result is 007.
    const bool padded = size > 3 && field.substr(size - 3, 2) == ":0" && std::isdigit(field.back());
    if (!padded)
        return evaluate(field, variables);
    return fmt::format("{:0>{}}", evaluate(field.substr(0, size - 3), variables), field.back() - '0');
}

}  // namespace

std::string evaluate(std::string_view expression, const Variables& variables) {
    return asText(Evaluator(expression, variables).run());
}

bool holds(std::string_view condition, const Variables& variables) {
    return isTrue(Evaluator(condition, variables).run());
}

std::string substitute(std::string_view text, const Variables& variables, std::string_view opening) {
    std::string result;
    for (size_t start; (start = text.find(opening)) != std::string_view::npos;) {
        const size_t end = text.find('}', start);
        if (end == std::string_view::npos)
            throw SyntaxError(fmt::format("unclosed brace in '{}'", text));
        const size_t field = start + opening.size();
        const std::string value = evaluatePadded(text.substr(field, end - field), variables);
        result += text.substr(0, start);
        // "-{x}" must stay one number when x is negative; the space keeps it apart from a number before it.
        if (result.ends_with('-') && value.starts_with('-') && readNumber(value)) {
            // With x = -3, 5-{x} becomes 5 3.
            result.back() = ' ';
            result += value.substr(1);
        } else {
            result += value;
        }
        // Only the text after the field is searched again, so braces in an inserted value stay as
        // they are.
        text.remove_prefix(end + 1);
    }
    return result += text;
}

std::string numberText(double value) {
    // A division by zero passes through the arithmetic unnoticed and is refused only here, when
    // the result becomes text.
    if (!std::isfinite(value))
        throw SyntaxError("an expression gives no finite number");
    // Four decimals remain: 0.1 + 0.2 gives 0.3 and 1/3 gives 0.3333.
    constexpr double PRECISION = 10000;
    return fmt::format("{}", std::round(value * PRECISION) / PRECISION + 0.0);  // adding 0 turns -0 into 0
}

}  // namespace brannoc::content
