/*
 * Turns a journey's text into a tree of statements and reads the single words in them. parseScript
 * cuts the text into lines, splitWords cuts those into words, and blocks and included files become
 * the bodies of their statements. The other functions read a word as a number, a duration or a
 * bare text, and throw a JourneyError where it does not fit.
 */
#include "drive/Script.h"

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"

namespace brannoc::drive {
namespace {

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words(1);
    bool inQuotes = false;
    for (const char letter : line) {
        inQuotes ^= letter == '"';
        // A "#" starts a comment only at the start of a word, so Button#2 stays whole, as does a
        // "#" within quotes.
        if (letter == '#' && words.back().empty()) {
            break;
        }
        if (letter != ' ' || inQuotes) {
            words.back() += letter;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    std::erase(words, "");
    return words;
}

double parseDuration(std::string_view word) {
    // "ms" has to come before "s", which "250ms" ends with too.
    constexpr std::pair<std::string_view, double> UNITS[] = {{"ms", 1}, {"s", 1e3}, {"m", 60e3}, {"h", 3600e3}};
    for (const auto& [unit, milliseconds] : UNITS) {
        if (word.ends_with(unit) && word != unit) {
            return parseNumber(word.substr(0, word.size() - unit.size())) * milliseconds;
        }
    }
    return NOT_A_NUMBER;
}

}  // namespace

std::vector<Statement> parseScript(std::string_view text, const std::string& path) {
    // A stack of the blocks still open; the first entry stands for the script itself and collects
    // its top level.
    std::vector<Statement> open(1);
    int number = 0;
    for (const std::string& line : split(text, "\n")) {
        // Blank lines are counted as well, so that the place names the true line.
        Statement statement{concat(path, ":", ++number), splitWords(line)};
        if (statement.words.empty()) {
            continue;
        }
        const std::string verb = statement.words[0];
        if (verb == "repeat" || verb == "until" || verb == "if") {
            open.push_back(std::move(statement));
            continue;
        }
        if (verb == "include") {
            // Looks in the folder of the including file; a path without a slash gives an empty
            // folder, as npos + 1 is 0. The included text is parsed on its own, so a block cannot
            // begin in one file and end in another.
            const std::string included = path.substr(0, path.rfind('/') + 1) + wordAt(statement.words, 1);
            statement.body = parseScript(readFile(included), included);
        } else if (verb == "end") {
            if (open.size() == 1) {
                throw JourneyError(statement.place + ": there is nothing to end");
            }
            // The finished block takes the place of its "end" and goes into the body of the block
            // around it.
            statement = std::move(open.back());
            open.pop_back();
        }
        open.back().body.push_back(std::move(statement));
    }
    if (open.size() > 1) {
        throw JourneyError(open.back().place + ": this block has no end");
    }
    return std::move(open[0].body);
}

const std::string& wordAt(Words words, std::size_t index) {
    if (index >= words.size()) {
        throw JourneyError("a word is missing");
    }
    return words[index];
}

std::string joined(Words words) {
    return join({words.begin(), words.end()}, " ");
}

std::string unquoted(const std::string& word) {
    // The length is tested because a lone quote mark both starts and ends with a quote.
    return word.size() >= 2 && word.starts_with('"') && word.ends_with('"') ? word.substr(1, word.size() - 2) : word;
}

int toNumber(const std::string& word) {
    if (const auto number = parseInteger(word)) {
        return static_cast<int>(*number);
    }
    throw JourneyError(concat(word, " is not a whole number"));
}

bool isDuration(const std::string& word) {
    // False for a word without a unit as well, since a comparison with a NaN fails.
    return parseDuration(word) >= 0;
}

double toDuration(const std::string& word) {
    if (!isDuration(word)) {
        throw JourneyError(concat(word, " is not a duration"));
    }
    return parseDuration(word);
}

}  // namespace brannoc::drive
