#pragma once

// A link carried by HTTP requests, for networks that let nothing else through.

#include "platform/core/Clock.h"

#include "platform/net/Network.h"

namespace brannoc {

class TunnelLink final : public Link {
public:
    /// While neither side has anything to say, the server is asked every `pollingMs`.
    TunnelLink(std::shared_ptr<Network> network, const std::string& host, int port, int pollingMs, const Clock& clock);

    std::string poll() override;
    void send(std::string_view bytes) override;

private:
    void startExchange();
    std::string finishExchange();

    std::shared_ptr<Network> _network;
    std::string _url;
    int _pollingMs;
    const Clock& _clock;
    std::unique_ptr<Transfer> _exchange;  // one at a time, which keeps the bytes in order
    double _deadline = 0;                 // of the exchange in flight, or else for starting the next
    std::string _unsent;
};

}  // namespace brannoc
