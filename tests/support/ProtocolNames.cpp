#include "support/ProtocolNames.h"

#include "platform/core/Files.h"
#include "platform/core/Text.h"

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

}  // namespace brannoc
