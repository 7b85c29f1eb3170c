#pragma once

// The operator's text commands, shared by the command line, the journeys and the tests.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/frame/Types.h"

namespace brannoc::localserver {

/// What follows a command's name: words, and options written name=value. Double quotes keep blanks together.
/// A read of something missing or malformed throws a Refusal.
class Arguments {
public:
    using Options = std::vector<std::pair<std::string, std::string>>;

    explicit Arguments(std::string_view line);
    /// Joins words that a shell has taken apart into a line that reads as those words again.
    static std::string quote(std::vector<std::string> words);

    std::size_t size() const { return _words.size(); }
    const std::string& text(std::size_t index) const;
    int number(std::size_t index) const { return toNumber(text(index)); }
    /// Such as 250ms, 90s, 15m, 12h or 7d.
    Millis duration(std::size_t index) const { return toDuration(text(index)); }

    const Options& options() const { return _options; }
    std::string option(std::string_view name, std::string_view fallback = {}) const;
    int numberOption(std::string_view name, int fallback = 0) const;

    static int toNumber(std::string_view text);
    static Millis toDuration(std::string_view text);
    /// on or off, true or false, yes or no.
    static bool toFlag(std::string_view text);

private:
    std::vector<std::string> _words;
    Options _options;
};

class Console {
public:
    /// Gives what to print.
    using Handler = std::function<std::string(const Arguments&)>;

    /// The first word of `usage` is the command's name.
    void add(std::string usage, std::string help, Handler handler);
    std::string run(std::string_view line) const;
    std::string help() const;

private:
    struct Command {
        std::string usage;
        std::string help;
        Handler handler;
    };

    std::map<std::string, Command, std::less<>> _commands;
};

}  // namespace brannoc::localserver
