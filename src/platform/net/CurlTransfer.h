#pragma once

// HTTP(S) exchanges over libcurl.

#include "platform/net/Network.h"

namespace brannoc {

/// Keeps connections alive between the exchanges that share it.
class CurlPool;

/// Readies the process for libcurl; called first thing in `main`, while the process has one thread, since it sets the
/// environment. Of the libraries that libcurl needs, GnuTLS (for RTMP, which the game never speaks) otherwise sets
/// itself up as it is opened, for some 0.7 MB that nothing uses: it is told not to, unless the player has said
/// otherwise. Were it ever used, its user sets it up first.
void prepareProcessForCurl();
std::shared_ptr<CurlPool> makeCurlPool();
/// Opens libcurl and starts it, unless that is done; it may run on any thread, and an exchange started meanwhile waits
/// for it.
void openCurl();
std::unique_ptr<Transfer> startCurlTransfer(std::shared_ptr<CurlPool> pool, const HttpRequest& request,
                                            const PinnedCertificate& pinned);

}  // namespace brannoc
