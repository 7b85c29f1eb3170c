/*
 * Carries a link over a series of HTTP POSTs, one at a time. The constructor sends the first,
 * whose answer completes the URL and opens the link; after that each request takes unsent bytes
 * along and each answer brings received ones. poll() drives it all, and send() merely queues.
 */
#include "platform/net/TunnelLink.h"

#include <utility>

#include "platform/net/Wire.h"

namespace brannoc {
namespace {

constexpr int EXCHANGE_TIMEOUT_MS = 20'000;
constexpr int STATUS_GONE = 410;

}  // namespace

TunnelLink::TunnelLink(std::shared_ptr<Network> network, const std::string& host, int port, int pollingMs,
                       const Clock& clock)
    : _network(std::move(network)),
      _url(makeUrl("http", host, port, wire::TUNNEL_PATH)),
      _pollingMs(pollingMs),
      _clock(clock) {
    startExchange();
}

std::string TunnelLink::poll() {
    std::string received;
    if (_exchange && _exchange->poll()) {
        received = finishExchange();
    } else if (_exchange && _clock.uptimeMs() >= _deadline) {
        _exchange.reset();
        markClosed("The HTTP tunnel timed out");
    }
    // Bytes to send start an exchange at once; otherwise the deadline has to pass.
    if (!_exchange && state() == State::Open && (!_unsent.empty() || _clock.uptimeMs() >= _deadline))
        startExchange();
    return received;
}

void TunnelLink::send(std::string_view bytes) {
    if (state() == State::Open)
        _unsent += bytes;
}

void TunnelLink::startExchange() {
    HttpRequest request{.url = _url,
                        .method = "POST",
                        .body = _unsent.substr(0, wire::MAX_TUNNEL_BYTES),
                        .maxBytes = wire::MAX_TUNNEL_BYTES};
    // Anything beyond the limit stays queued for the next exchange.
    _unsent.erase(0, request.body.size());
    _exchange = _network->request(request);
    _deadline = _clock.uptimeMs() + EXCHANGE_TIMEOUT_MS;
}

std::string TunnelLink::finishExchange() {
    const HttpResult result = std::move(std::exchange(_exchange, nullptr)->result());
    // More tends to follow what has just come.
    _deadline = _clock.uptimeMs() + (result.body.empty() ? _pollingMs : 0);
    if (!result.ok()) {
        markClosed(result.status == STATUS_GONE ? "Connection closed by the remote host"
                                                : "Socket error in the HTTP tunnel: " + result.errorText);
        return {};
    }
    if (state() == State::Open)
        return result.body;

    // Reached by the first answer alone, which must be lower-case hexadecimal: "ab12" adds "/ab12"
    // to the URL of all later requests.
    if (result.body.empty() || result.body.find_first_not_of("0123456789abcdef") != std::string::npos) {
        markClosed("The HTTP tunnel was refused");
    } else {
        _url += "/" + result.body;
        markOpen();
    }
    return {};
}

}  // namespace brannoc
