#include "platform/net/CurlTransfer.h"
#include "platform/net/Network.h"
#include "platform/net/TcpLink.h"

#include <chrono>
#include <future>

namespace brannoc {
namespace {

class SystemNetwork final : public Network, public std::enable_shared_from_this<SystemNetwork> {
public:
    explicit SystemNetwork(PinnedCertificate pinned) : _pinned(std::move(pinned)) {}

    std::unique_ptr<Link> connect(const std::string& host, int port) override { return openTcpLink(host, port); }

    std::unique_ptr<Transfer> request(const HttpRequest& request) override {
        // An exchange asked for while libcurl is still being opened starts once it is, rather than holding up the loop.
        if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return startWhenReady(_opening,
                                  [network = shared_from_this(), request] { return network->start(request); });
        }
        return start(request);
    }

    void prepare() override {
        if (!_opening.valid())
            _opening = std::async(std::launch::async, openCurl).share();
    }

private:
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
