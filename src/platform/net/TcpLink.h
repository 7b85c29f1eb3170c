#pragma once

// A link over a TCP socket.

#include "platform/net/Network.h"

namespace brannoc {

std::unique_ptr<Link> openTcpLink(const std::string& host, int port);

}  // namespace brannoc
