#pragma once

// A network that carries the encoded bytes straight to a server on the same thread, so that both ends can run in
// virtual time. Every host name leads to that server. Install it with `useNetwork`, and step the server yourself.

#include <set>

#include "localserver/frame/Types.h"
#include "platform/net/Network.h"

namespace brannoc::localserver {

class Server;

class MemoryNetwork final : public Network, public std::enable_shared_from_this<MemoryNetwork> {
public:
    /// Breaks every link. Pass null before destroying the server: nothing answers then.
    void attach(Server* server);
    /// Breaks every link, the tunnelled ones too, as a lost signal does. New ones can be made.
    void cut();
    /// While it is closed, only HTTP gets through.
    void setSocketPortOpen(bool open) { _socketPortOpen = open; }
    /// While false, links are broken and nothing gets through. True also ends a silence.
    void setReachable(bool reachable);
    /// Keeps the links open but loses what either end sends, as a Wi-Fi that went dead does; no new link gets through.
    void silence();

    std::unique_ptr<Link> connect(const std::string& host, int port) override;
    std::unique_ptr<Transfer> request(const HttpRequest& request) override;

private:
    class MemoryLink;

    Server* _server = nullptr;
    bool _socketPortOpen = true;
    bool _reachable = true;
    bool _silent = false;
    int _era = 0;  // links of an earlier one are broken
    std::set<SessionId> _sessions;
};

}  // namespace brannoc::localserver
