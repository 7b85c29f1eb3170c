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

StringArray protocolNames(std::string_view prefix) {
    StringArray names;
    for (const auto& [constant, name] : protocolConstants()) {
        if (constant.starts_with(prefix))
            names.push_back(name);
    }
    return names;
}

}  // namespace brannoc
