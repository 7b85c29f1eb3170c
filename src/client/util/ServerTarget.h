#pragma once

// The game servers that the client can talk to. Each has accounts of its own.

#include <optional>
#include <string_view>

namespace brannoc {

enum class ServerTarget {
    /// "server1": the home region's server, which its stores and its time zone choose.
    Regional,
    /// "server2": the server for players elsewhere.
    Global,
    Local,
    Test
};

/// As in the build configuration, the account file and scope texts: "server1".
std::string_view targetName(ServerTarget target);
std::optional<ServerTarget> parseServerTarget(std::string_view name);

}  // namespace brannoc
