#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/TemporaryFolder.h"

#include <map>
#include <optional>

namespace brannoc {
class StageCamera;
struct RenderStats;
}  // namespace brannoc

namespace brannoc::localserver {
class MemoryNetwork;
class ScriptedClient;
class Server;
struct ServerOptions;
}  // namespace brannoc::localserver

namespace brannoc::drive {

/// The real client against the real local server, on one thread, in virtual time and without a window.
class Game {
public:
    explicit Game(std::uint64_t seed = 1);
    ~Game();

    /// What the next start of the client runs on.
    DeviceFacts& device() { return _device; }
    VirtualClock& clock() { return _clock; }
    localserver::MemoryNetwork& network() { return *_network; }

    localserver::ServerOptions serverOptions();
    /// Started on first use.
    localserver::Server& server();
    /// Ends it without warning. It stays down until `server` is called again.
    void killServer();
    /// Another player, connected and signed up on first use.
    localserver::ScriptedClient& other(const std::string& name);

    /// Makes a ready player on the server, from the options of its "player" command, and puts the account on the
    /// device.
    void createPlayer(const std::string& name, const std::string& options);
    /// Runs `work` on the device's stored data while the client is not running.
    void editDevice(const std::function<void()>& work);
    void wipeDevice();

    /// Opens the sound device each time the client starts, as the game does, so that its sounds are decoded and mixed.
    void useSpeaker() { _speaker = true; }
    bool isRunning() const { return _runtime.has_value(); }
    bool hasExited() const { return _exited; }
    void start();
    /// Ends the client without letting it save anything.
    void kill();

    /// From now on the real renderer draws the client's frames off screen, as a window would after each tick. A client
    /// started again gets a new renderer.
    void drawFrames() { _drawsFrames = true; }
    /// What drawing the last frame cost, and what the renderer holds since. Throws unless frames are drawn.
    const RenderStats& renderStats();

    /// One turn of both ends. Throws for an uncaught error or missing content on either.
    void tick();
    void advance(double milliseconds);
    /// Ticks until the condition holds; false if it does not within the time.
    bool waitFor(double milliseconds, const std::function<bool()>& condition);

    /// Whatever goes wrong with this text in its message is let pass.
    void tolerate(std::string text) { _tolerated.push_back(std::move(text)); }

private:
    void noteFailure(const std::string& message);

    TemporaryFolder _folder;
    std::uint64_t _seed;
    int _starts = 0;
    int _devices = 0;
    bool _exited = false;
    bool _speaker = false;
    DeviceFacts _device;
    VirtualClock _clock;
    std::vector<std::string> _failures;
    std::vector<std::string> _tolerated;
    std::shared_ptr<localserver::MemoryNetwork> _network;
    std::unique_ptr<localserver::Server> _server;
    std::map<std::string, std::unique_ptr<localserver::ScriptedClient>> _others;
    Owner _watch;
    std::optional<Runtime> _runtime;
    bool _drawsFrames = false;
    /// The client's last frames hold its pages, so it goes with the client.
    std::unique_ptr<StageCamera> _screen;
};

}  // namespace brannoc::drive
