#pragma once

// HTTP(S) exchanges over libcurl.

#include "platform/net/Network.h"

namespace brannoc {

/// Keeps connections alive between the exchanges that share it.
class CurlPool;

std::shared_ptr<CurlPool> makeCurlPool();
/// Opens libcurl and starts it, unless that is done; it may run on any thread, and an exchange started meanwhile waits
/// for it.
void openCurl();
std::unique_ptr<Transfer> startCurlTransfer(std::shared_ptr<CurlPool> pool, const HttpRequest& request,
                                            const PinnedCertificate& pinned);

}  // namespace brannoc
