#include "platform/net/CurlTransfer.h"
#include "platform/net/LoopbackTransfer.h"
#include "platform/net/Network.h"
#include "platform/net/TcpLink.h"

#include <chrono>
#include <future>
#include <optional>

namespace brannoc {
namespace {

class SystemNetwork final : public Network, public std::enable_shared_from_this<SystemNetwork> {
public:
    explicit SystemNetwork(PinnedCertificate pinned) : _pinned(std::move(pinned)) {}

    std::unique_ptr<Link> connect(const std::string& host, int port) override { return openTcpLink(host, port); }

    std::unique_ptr<Transfer> request(const HttpRequest& request) override {
        if (const std::optional<LoopbackAddress> address = loopbackAddressOf(request.url)) {
            return startLoopbackTransfer(
                *address, request, _pinned,
                [network = shared_from_this()](const HttpRequest& next) { return network->requestElsewhere(next); });
        }
        return requestElsewhere(request);
    }

private:
    /// Over libcurl, which the first such exchange opens on a thread of its own; one asked for while it is being opened
    /// starts once it is, rather than holding up the loop.
    std::unique_ptr<Transfer> requestElsewhere(const HttpRequest& request) {
        if (!_opening.valid())
            _opening = std::async(std::launch::async, openCurl).share();
        if (_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return startWhenReady(_opening,
                                  [network = shared_from_this(), request] { return network->start(request); });
        }
        return start(request);
    }

    std::unique_ptr<Transfer> start(const HttpRequest& request) {
        if (!_pool)
            _pool = makeCurlPool();
        return startCurlTransfer(_pool, request, _pinned);
    }

    PinnedCertificate _pinned;
    /// Waited for as the network goes.
    std::shared_future<void> _opening;
    std::shared_ptr<CurlPool> _pool;
};

}  // namespace

std::shared_ptr<Network> makeSystemNetwork(PinnedCertificate pinned) {
    return std::make_shared<SystemNetwork>(std::move(pinned));
}

}  // namespace brannoc
