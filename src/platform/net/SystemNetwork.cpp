#include "platform/net/CurlTransfer.h"
#include "platform/net/Network.h"
#include "platform/net/TcpLink.h"

#include <future>

namespace brannoc {
namespace {

class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(PinnedCertificate pinned) : _pinned(std::move(pinned)) {}

    std::unique_ptr<Link> connect(const std::string& host, int port) override { return openTcpLink(host, port); }

    std::unique_ptr<Transfer> request(const HttpRequest& request) override {
        if (!_pool)
            _pool = makeCurlPool();
        return startCurlTransfer(_pool, request, _pinned);
    }

    void prepare() override {
        if (!_opening.valid())
            _opening = std::async(std::launch::async, openCurl);
    }

private:
    PinnedCertificate _pinned;
    /// Waited for as the network goes.
    std::future<void> _opening;
    std::shared_ptr<CurlPool> _pool;
};

}  // namespace

std::shared_ptr<Network> makeSystemNetwork(PinnedCertificate pinned) {
    return std::make_shared<SystemNetwork>(std::move(pinned));
}

}  // namespace brannoc
