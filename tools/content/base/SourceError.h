// A fault in a content source, with the place where it can be mended.
#pragma once

#include <stdexcept>
#include <string>

namespace brannoc::content {

struct Location {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& problem)
        : std::runtime_error(where.text() + ": error: " + problem) {}

    /// The same fault, with a note on how it was reached.
    SourceError(const SourceError& fault, const std::string& note)
        : std::runtime_error(fault.what() + (" (" + note + ")")) {}
};

/// Thrown by code that reads a fragment and cannot know which file it came from.
using SyntaxError = std::invalid_argument;

/// Runs `work`, and blames `where` for any syntax error that it finds.
template <typename Work>
auto blaming(const Location& where, Work&& work) {
    try {
        return work();
    } catch (const SyntaxError& error) {
        throw SourceError(where, error.what());
    }
}

}  // namespace brannoc::content
