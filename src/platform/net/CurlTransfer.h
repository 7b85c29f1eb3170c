#pragma once

// HTTP(S) exchanges over libcurl.

#include "platform/net/Network.h"

namespace brannoc {

/// Keeps connections alive between the exchanges that share it.
class CurlPool;

std::shared_ptr<CurlPool> makeCurlPool();
std::unique_ptr<Transfer> startCurlTransfer(std::shared_ptr<CurlPool> pool, const HttpRequest& request,
                                            const PinnedCertificate& pinned);

}  // namespace brannoc
