/*
 * Reads the protocol's source folder as text and finds constants and function bodies by regular
 * expressions, so what it finds depends on how those sources are laid out. The constants serve
 * both as the list that `protocolNames` filters and as the test of which words in a body count.
 * Each call reads the files anew, without going into subfolders.
 */
#include "support/ProtocolNames.h"

#include "platform/core/Files.h"

#include <filesystem>
#include <regex>

namespace brannoc {

std::map<std::string, std::string> protocolConstants() {
    std::map<std::string, std::string> names;
    const std::regex constant(R"re(constexpr char ([A-Z][A-Z0-9_]*)\[\] = "([^"]*)")re");
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(PROTOCOL_SOURCE_DIR)) {
        const std::string text = readFile(entry.path().string());
        for (std::sregex_iterator match(text.begin(), text.end(), constant), end; match != end; ++match)
            names[(*match)[1]] = (*match)[2];
    }
    return names;
}

std::map<std::string, std::set<std::string>> protocolFunctionConstants() {
    // A definition starts at the line's start and its body ends where a line holds its closing brace alone.
    const std::regex definition(R"re((?:^|\n)[A-Za-z][^;{}\n]*?[ *&]([a-z]\w*)\([^;{}]*\)(?: const)? \{\n)re");
    // Takes each lowercase word too, keywords and locals included; those that match no constant or
    // function are dropped below.
    const std::regex name(R"re(\b([A-Z][A-Z0-9_]*|[a-z]\w*)\b)re");
    std::map<std::string, std::set<std::string>> named;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(PROTOCOL_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp")
            continue;
        const std::string text = readFile(entry.path().string());
        for (std::sregex_iterator match(text.begin(), text.end(), definition), end; match != end; ++match) {
            const std::size_t start = match->position() + match->length();
            const std::size_t stop = text.find("\n}\n", start);
            const std::string body = text.substr(start, stop == std::string::npos ? std::string::npos : stop - start);
            // Overloads, and functions of the same name in several files, share one set.
            std::set<std::string>& names = named[(*match)[1]];
            for (std::sregex_iterator word(body.begin(), body.end(), name), last; word != last; ++word)
                names.insert(word->str());
        }
    }
    // What a function names through the functions that it calls, until nothing more is found.
    const std::map<std::string, std::string> constants = protocolConstants();
    std::map<std::string, std::set<std::string>> result;
    for (const auto& [function, names] : named) {
        // Starting with the function itself and expanding each callee once makes recursion end. If
        // `a` calls `b` and `b` names KEY_X, both get KEY_X.
        std::set<std::string> seen{function};
        std::vector<std::string> pending(names.begin(), names.end());
        while (!pending.empty()) {
            const std::string word = std::move(pending.back());
            pending.pop_back();
            if (constants.contains(word)) {
                // A function that reaches no constant gets no entry at all.
                result[function].insert(word);
            } else if (named.contains(word) && seen.insert(word).second) {
                pending.insert(pending.end(), named.at(word).begin(), named.at(word).end());
            }
        }
    }
    return result;
}

// The texts come in the order of their constants' names, and an empty prefix gives them all.
StringArray protocolNames(std::string_view prefix) {
    StringArray names;
    for (const auto& [constant, name] : protocolConstants()) {
        if (constant.starts_with(prefix))
            names.push_back(name);
    }
    return names;
}

}  // namespace brannoc
