/*
 * Runs a Server and its socket front end on a separate thread. The ports open in the constructor,
 * on the caller's thread, so a failure there reaches the caller; the Server itself is created,
 * used and destroyed inside run.
 */
#include "localserver/transport/ServerThread.h"

#include <cstdio>

#include "localserver/transport/Certificate.h"

namespace brannoc::localserver {

// The ports are copied before the thread starts, since run may destroy the front end at any time
// after that.
ServerThread::ServerThread(ServerOptions options, const ListenOptions& listen)
    : _frontEnd(std::make_unique<SocketFrontEnd>(listen)),
      _listening(_frontEnd->listening()),
      _certificateFile(localserver::certificateFile(options.dataFolder)),
      _thread(&ServerThread::run, this, std::move(options)) {}

ServerThread::~ServerThread() {
    // The lock ends with this statement. Holding it while joining would deadlock, because run
    // takes it before it finishes.
    if (const std::lock_guard lock(_mutex); _frontEnd)
        _frontEnd->stop();
    _thread.join();
}

void ServerThread::run(ServerOptions options) {
    try {
        const SystemClock clock;
        DataFolder::waitForCommand(options.dataFolder);
        Server server(std::move(options), clock);
        _frontEnd->run(server);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The local server has stopped: %s\n", error.what());
    }
    // The Server is already gone here, so the front end it used can go too, which closes the
    // ports.
    const std::lock_guard lock(_mutex);
    _frontEnd.reset();
}

std::unique_ptr<ServerThread> startEmbeddedServer(ServerOptions options, int port, int httpPort) {
    try {
        // Port 0 lets the system pick a free one for HTTPS, so only the two given ports can clash.
        return std::make_unique<ServerThread>(std::move(options),
                                              ListenOptions{.port = port, .httpPort = httpPort, .httpsPort = 0});
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s. The game starts no server of its own.\n", error.what());
        return nullptr;
    }
}

}  // namespace brannoc::localserver
