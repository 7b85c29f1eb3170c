#pragma once

// Puts a server on the machine's network: the game's socket, HTTP and HTTPS.

#include <memory>
#include <string>

namespace brannoc::localserver {

class Server;

/// For a port of 0 the system picks a free one.
struct ListenOptions {
    std::string address = "127.0.0.1";
    int port = 9933;
    int httpPort = 8080;
    int httpsPort = 8443;
};

class SocketFrontEnd {
public:
    /// Listens at once; clients wait until `run`. Throws, with a message for the user, if a port is taken.
    explicit SocketFrontEnd(const ListenOptions& options);
    ~SocketFrontEnd();

    /// With the ports that it really has.
    const ListenOptions& listening() const;

    /// Serves on this thread until `stop`. Call it once.
    void run(Server& server);
    /// From any thread.
    void stop();
    void stopOnSignals();

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};

}  // namespace brannoc::localserver
