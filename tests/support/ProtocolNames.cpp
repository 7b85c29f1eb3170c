#include "support/ProtocolNames.h"

#include "platform/core/Files.h"
#include "platform/core/Text.h"

#include <filesystem>
#include <regex>

namespace brannoc {

StringArray protocolNames(std::string_view header) {
    const StringArray pieces = split(readFile(concat(PROTOCOL_SOURCE_DIR, "/", header)), "\"");
    StringArray names;
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        if (!pieces[i].ends_with('_'))
            names.push_back(pieces[i]);
    }
    return names;
}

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

}  // namespace brannoc
