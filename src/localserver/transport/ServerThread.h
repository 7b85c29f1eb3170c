#pragma once

// A server on a thread of its own, reached only through its sockets.

#include <mutex>
#include <thread>

#include "localserver/Server.h"
#include "localserver/transport/SocketFrontEnd.h"

namespace brannoc::localserver {

class ServerThread {
public:
    /// Listens before it returns, and throws if it cannot; all the slow work happens on the thread. If that fails,
    /// the reason is printed and the ports close.
    ServerThread(ServerOptions options, const ListenOptions& listen);
    ~ServerThread();

    const ListenOptions& listening() const { return _listening; }
    /// For `makeSystemNetwork`.
    const std::string& certificateFile() const { return _certificateFile; }

private:
    void run(ServerOptions options);

    std::mutex _mutex;  // guards the pointer
    std::unique_ptr<SocketFrontEnd> _frontEnd;
    ListenOptions _listening;
    std::string _certificateFile;
    std::thread _thread;
};

/// The game's own server on loopback; null if something listens on one of the two ports already.
std::unique_ptr<ServerThread> startEmbeddedServer(ServerOptions options, int port, int httpPort);

}  // namespace brannoc::localserver
