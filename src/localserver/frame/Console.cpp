#include "localserver/frame/Console.h"

#include <charconv>
#include <optional>

#include "localserver/frame/Request.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {

Arguments::Arguments(std::string_view line) {
    std::optional<std::string> word;
    std::optional<std::string> optionName;
    bool quoted = false;
    for (const char character : concat(line, " ")) {
        if (character == ' ' && !quoted) {
            if (optionName) {
                _options.emplace_back(*optionName, *word);
            } else if (word) {
                _words.push_back(*word);
            }
            word.reset();
            optionName.reset();
            continue;
        }
        if (!word)
            word.emplace();
        if (character == '"') {
            quoted = !quoted;
        } else if (character == '=' && !quoted && !optionName) {
            optionName = std::move(*word);
            word.emplace();
        } else {
            *word += character;
        }
    }
    require(!quoted, "A quote is left open");
}

std::string Arguments::quote(std::vector<std::string> words) {
    for (std::string& word : words)
        word = word.empty() ? "\"\"" : replaceAll(word, " ", "\" \"");
    return join(words, " ");
}

const std::string& Arguments::text(std::size_t index) const {
    require(index < _words.size(), "An argument is missing");
    return _words[index];
}

std::string Arguments::option(std::string_view name, std::string_view fallback) const {
    for (const auto& [key, value] : _options) {
        if (key == name)
            return value;
    }
    return std::string(fallback);
}

int Arguments::numberOption(std::string_view name, int fallback) const {
    return toNumber(option(name, std::to_string(fallback)));
}

int Arguments::toNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    require(error == std::errc() && end == text.data() + text.size(), concat("Not a whole number: ", text));
    return number;
}

Millis Arguments::toDuration(std::string_view text) {
    static constexpr std::pair<std::string_view, Millis> UNITS[] = {
        {"ms", 1}, {"s", SECOND_MS}, {"m", MINUTE_MS}, {"h", HOUR_MS}, {"d", DAY_MS}};
    for (const auto& [suffix, unit] : UNITS) {
        if (text.ends_with(suffix) && !text.starts_with('-'))
            return toNumber(text.substr(0, text.size() - suffix.size())) * unit;
    }
    throw Refusal(concat("Not a duration such as 90s, 15m, 12h or 7d: ", text));
}

bool Arguments::toFlag(std::string_view text) {
    if (text == "on" || text == "true" || text == "yes")
        return true;
    require(text == "off" || text == "false" || text == "no", concat("Neither on nor off: ", text));
    return false;
}

void Console::add(std::string usage, std::string help, Handler handler) {
    const std::string name = usage.substr(0, usage.find(' '));
    if (!_commands.emplace(name, Command{std::move(usage), std::move(help), std::move(handler)}).second) {
        throw std::logic_error("Two commands named " + name);
    }
}

std::string Console::run(std::string_view line) const {
    const std::string_view name = line.substr(0, line.find(' '));
    const auto found = _commands.find(name);
    require(found != _commands.end(), concat("There is no command '", name, "'; try 'help'"));
    try {
        return found->second.handler(Arguments(line.substr(name.size())));
    } catch (const Refusal& refusal) {
        throw Refusal(concat(refusal.what(), "\nUsage: ", found->second.usage));
    }
}

std::string Console::help() const {
    std::string text;
    for (const auto& [name, command] : _commands)
        text += concat(command.usage, "\n    ", command.help, "\n");
    return text;
}

}  // namespace brannoc::localserver
