/*
 * Connects clients to a Server in the same process by direct calls, so a request is already
 * answered when its transfer is returned. Each link remembers the era it was made in, and attach
 * breaks the older ones simply by moving the era on. The set of sessions covers direct links and
 * tunnels alike, which lets cut end them on the server too.
 */
#include "localserver/transport/MemoryNetwork.h"

#include "localserver/Server.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

class FinishedTransfer final : public Transfer {
public:
    explicit FinishedTransfer(HttpResult result) { _result = std::move(result); }
    bool poll() override { return true; }
};

HttpResult exchange(Server& server, const HttpRequest& request) {
    const std::size_t pathStart = request.url.find('/', request.url.find("//") + 2);
    WebResponse response = server.serve(
        {request.method, pathStart == std::string::npos ? "/" : request.url.substr(pathStart), request.body});
    // Size is tested before status, so an oversized error page counts as TooLarge and its body is
    // dropped.
    if (response.body.size() > request.maxBytes)
        return {response.status, {}, HttpError::TooLarge, "The answer is too large"};
    // Integer division keeps 200 to 299 as success; 302 / 100 is 3, so a redirect is an error
    // here, though its body is kept.
    if (response.status / 100 != 2)
        return {response.status, std::move(response.body), HttpError::Status, concat("HTTP ", response.status)};
    return {response.status, std::move(response.body)};
}

}  // namespace

class MemoryNetwork::MemoryLink final : public Link {
public:
    MemoryLink(std::shared_ptr<MemoryNetwork> network, SessionId session)
        : _network(std::move(network)), _session(session), _era(_network->_era) {}

    ~MemoryLink() override {
        // A link of an earlier era must not touch the server: the pointer may be null by now, or
        // lead to another server that knows nothing of this session.
        if (isIntact())
            _network->_server->disconnect(_session);
    }

    std::string poll() override {
        // No value means that the session is over, while an empty string only means that nothing
        // is waiting.
        const auto bytes = isIntact() ? _network->_server->takeOutput(_session) : std::nullopt;
        if (bytes) {
            markOpen();
        } else {
            markClosed(_session ? "Connection closed by the remote host" : "Socket error: Connection refused");
        }
        // During a silence the output has already been taken from the server, so it is lost and
        // not merely delayed.
        return _network->_silent ? "" : bytes.value_or("");
    }

    void send(std::string_view bytes) override {
        if (state() == State::Open && isIntact() && !_network->_silent)
            _network->_server->receive(_session, bytes);
    }

private:
    bool isIntact() const { return _session && _era == _network->_era; }

    std::shared_ptr<MemoryNetwork> _network;
    SessionId _session;  // 0 when refused
    int _era;
};

void MemoryNetwork::attach(Server* server) {
    // The old server hears nothing of it: it is being killed.
    _sessions.clear();
    ++_era;
    _server = server;
}

void MemoryNetwork::cut() {
    for (const SessionId session : _sessions)
        _server->disconnect(session);
    // Attaching the same server again clears the set and starts a new era. It must follow the
    // loop, which still needs the session ids.
    attach(_server);
}

void MemoryNetwork::setReachable(bool reachable) {
    _reachable = reachable;
    _silent = false;
    if (!reachable)
        cut();
}

void MemoryNetwork::silence() {
    _silent = true;
}

std::unique_ptr<Link> MemoryNetwork::connect(const std::string& /*host*/, int /*port*/) {
    // A refusal still gives a link, with session 0; its first poll reports the refused connection.
    const SessionId session =
        _server && _reachable && !_silent && _socketPortOpen ? *_sessions.insert(_server->connect()).first : 0;
    return std::make_unique<MemoryLink>(shared_from_this(), session);
}

std::unique_ptr<Transfer> MemoryNetwork::request(const HttpRequest& request) {
    const bool isWeb = request.url.starts_with("http://") || request.url.starts_with("https://");
    if (!_server || !_reachable || _silent || !isWeb) {
        return std::make_unique<FinishedTransfer>(
            HttpResult{.error = HttpError::Io, .errorText = "Couldn't connect to server"});
    }
    // A session that begins during the exchange is a tunnel's.
    const SessionId lastBefore = _server->sessions().lastId();
    HttpResult result = exchange(*_server, request);
    if (_server->sessions().lastId() != lastBefore)
        _sessions.insert(_server->sessions().lastId());
    return std::make_unique<FinishedTransfer>(std::move(result));
}

}  // namespace brannoc::localserver
