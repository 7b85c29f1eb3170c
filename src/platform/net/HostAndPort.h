#pragma once

// A server's address as a person writes it: a host name or an IP address, and maybe the port after a colon.

#include <optional>
#include <string>
#include <string_view>

namespace brannoc {

struct HostAndPort {
    std::string host;         // an IPv6 address without its brackets
    std::optional<int> port;  // absent when the text gives none
};

/// "host", "host:port", "[IPv6]:port", "[IPv6]" or a bare IPv6 address; nothing for any other text, such as a URL,
/// an empty host or port, or a port outside 1 to 65535.
std::optional<HostAndPort> parseHostAndPort(std::string_view text);

}  // namespace brannoc
