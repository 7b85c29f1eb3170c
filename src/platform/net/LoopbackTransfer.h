#pragma once

// HTTP(S) exchanges with a server on this machine, such as the game's own, straight over a socket: libcurl, with the
// two dozen libraries that it needs, some 3 MB of memory in all, is opened only for a server elsewhere.

#include <functional>
#include <optional>
#include <string>

#include "platform/net/Network.h"

namespace brannoc {

/// What an exchange with a server on this machine is sent to.
struct LoopbackAddress {
    bool secure = false;
    std::string host;  // as the URL has it, an IPv6 address without its brackets
    int port = 0;
    std::string target;  // the path and the query
};

/// Where `url` leads if it is a plain http or https URL of a loopback address or localhost, without a user, with
/// nothing but visible ASCII in it; nothing otherwise.
std::optional<LoopbackAddress> loopbackAddressOf(const std::string& url);

/// Starts an exchange with `address`, which `request.url` is. A redirection is followed by `elsewhere`, given the
/// request as it is to be sent again, unless its protocol is refused. `pinned` is trusted alone for its host.
std::unique_ptr<Transfer> startLoopbackTransfer(const LoopbackAddress& address, const HttpRequest& request,
                                                const PinnedCertificate& pinned,
                                                std::function<std::unique_ptr<Transfer>(const HttpRequest&)> elsewhere);

}  // namespace brannoc
