#pragma once

#include "platform/core/Value.h"

namespace brannoc {

/// A link that opened the application, taken apart. The scheme and the host are in lower case.
struct DeepLink {
    bool isAttribution() const { return scheme == "brannoc" && host == "attribution"; }

    std::string raw;
    std::string scheme;
    std::string host;
    std::string path;
    /// An object of decoded texts: whatever the link's maker put in it, which the game only logs.
    Value query = Value::object();
    std::string fragment;
};

/// None for anything but "scheme://host[path][?query][#fragment]", and for a host with a user name or a port.
std::optional<DeepLink> parseDeepLink(std::string_view text);

}  // namespace brannoc
