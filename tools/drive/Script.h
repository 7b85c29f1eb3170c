#pragma once

/// A journey's text, as lines of words.

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace brannoc::drive {

class JourneyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Words = std::span<const std::string>;

struct Statement {
    /// "file:line"
    std::string place;
    /// Split at blanks outside double quotes, which are kept.
    std::vector<std::string> words;
    /// The lines up to the "end" of a "repeat", "until" or "if".
    std::vector<Statement> body;
};

/// `path` names the text in messages, and is where "include" looks from.
std::vector<Statement> parseScript(std::string_view text, const std::string& path);

/// Throws when there are too few words.
const std::string& wordAt(Words words, std::size_t index);
std::string joined(Words words);
std::string unquoted(const std::string& word);
int toNumber(const std::string& word);
/// "250ms", "2s", "5m" or "1h", in milliseconds.
double toDuration(const std::string& word);
bool isDuration(const std::string& word);

}  // namespace brannoc::drive
