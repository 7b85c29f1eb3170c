/*
 * Keeps the network that the run uses, and puts off exchanges until a future is ready. network()
 * and useNetwork() share one slot, which is filled with the system's network when it is found
 * empty.
 */
#include "platform/net/Network.h"

#include "platform/core/Runtime.h"

#include <chrono>

namespace brannoc {
namespace {

struct InstalledNetwork {
    std::shared_ptr<Network> network;
};

class TransferWhenReady final : public Transfer {
public:
    TransferWhenReady(std::shared_future<void> ready, std::function<std::unique_ptr<Transfer>()> start)
        : _ready(std::move(ready)), _start(std::move(start)) {}

    bool poll() override {
        if (!_started) {
            // A wait of zero only asks whether the future is ready.
            if (_ready.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return false;
            // Taking the function out of _start releases what it captured once the call is over.
            _started = std::exchange(_start, nullptr)();
        }
        return _started->poll();
    }

    // Empty until the exchange has started; afterwards that exchange's own.
    HttpResult& result() override { return _started ? _started->result() : _result; }

private:
    std::shared_future<void> _ready;
    std::function<std::unique_ptr<Transfer>()> _start;
    std::unique_ptr<Transfer> _started;
};

}  // namespace

std::unique_ptr<Transfer> startWhenReady(std::shared_future<void> ready,
                                         std::function<std::unique_ptr<Transfer>()> start) {
    return std::make_unique<TransferWhenReady>(std::move(ready), std::move(start));
}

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

// Whoever holds the previous network keeps it alive; null makes the next network() create the
// system's.
void useNetwork(std::shared_ptr<Network> network) {
    service<InstalledNetwork>().network = std::move(network);
}

}  // namespace brannoc
