#pragma once

// The way out of the process: byte streams and HTTP exchanges. Nothing here blocks or calls back; whoever opens
// something polls it from the loop, and hangs up by destroying it.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/Http.h"

namespace brannoc {

/// An ordered, reliable stream of bytes to a server.
class Link {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~Link() = default;
    /// Advances the link, and takes the bytes that have arrived. Only this changes the state.
    virtual std::string poll() = 0;
    /// Does nothing unless the link is open.
    virtual void send(std::string_view bytes) = 0;

    State state() const { return _state; }
    /// Why it closed.
    const std::string& error() const { return _error; }

protected:
    void markOpen() { _state = State::Open; }
    void markClosed(std::string error);

private:
    State _state = State::Connecting;
    std::string _error;
};

/// One HTTP exchange in flight. The time-outs of its request are left to whoever polls it.
class Transfer {
public:
    virtual ~Transfer() = default;
    /// Advances the exchange; true once it has ended.
    virtual bool poll() = 0;

    virtual HttpResult& result() { return _result; }

protected:
    HttpResult _result;
};

/// An exchange that `start` begins once `ready` is, and that waits until then without holding up whoever polls it, for
/// what it needs first, such as a library being opened on a thread of its own.
std::unique_ptr<Transfer> startWhenReady(std::shared_future<void> ready,
                                         std::function<std::unique_ptr<Transfer>()> start);

class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<Link> connect(const std::string& host, int port) = 0;
    virtual std::unique_ptr<Transfer> request(const HttpRequest& request) = 0;
};

/// For `host`, trust exactly the certificate in this PEM file instead of the system's authorities.
struct PinnedCertificate {
    std::string host;
    std::string file;
};

/// The machine's real network.
std::shared_ptr<Network> makeSystemNetwork(PinnedCertificate pinned = {});

/// The network of this run of the game: the system's, unless another was installed with `useNetwork`.
std::shared_ptr<Network> network();
void useNetwork(std::shared_ptr<Network> network);

}  // namespace brannoc
