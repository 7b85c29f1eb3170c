#include "platform/net/Network.h"

#include "platform/core/Runtime.h"

namespace brannoc {
namespace {

struct InstalledNetwork {
    std::shared_ptr<Network> network;
};

}  // namespace

void Link::markClosed(std::string error) {
    _state = State::Closed;
    _error = std::move(error);
}

std::shared_ptr<Network> network() {
    std::shared_ptr<Network>& installed = service<InstalledNetwork>().network;
    if (!installed)
        installed = makeSystemNetwork();
    return installed;
}

void useNetwork(std::shared_ptr<Network> network) {
    service<InstalledNetwork>().network = std::move(network);
}

}  // namespace brannoc
