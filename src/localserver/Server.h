#pragma once

// The local server, without sockets or threads of its own: a front end feeds it bytes and steps it.

#include <memory>
#include <typeindex>

#include "localserver/frame/Console.h"
#include "localserver/frame/Faults.h"
#include "localserver/frame/Gateway.h"
#include "localserver/frame/Hashes.h"
#include "localserver/frame/Hooks.h"
#include "localserver/frame/Invitations.h"
#include "localserver/frame/Rooms.h"
#include "localserver/frame/Router.h"
#include "localserver/frame/Scheduler.h"
#include "localserver/frame/Web.h"
#include "localserver/storage/DataFolder.h"
#include "localserver/storage/Database.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"

namespace brannoc::battle {
class GameConfig;
}

namespace brannoc::localserver {

struct ServerOptions {
    std::string dataFolder;
    std::string packageFolder;    // holds "data/"
    std::uint64_t seed = 0;       // of the game's chance; 0 draws one
    bool cheapPasswords = false;  // hashes that take no time, for tests
    /// Closes a connection that has sent nothing for so long; 0 for never. A client pings while it is in front.
    Millis idleTimeoutMs = HOUR_MS;
    /// Closes one that began a frame so long ago and has not finished it, or has not logged in to the zone; 0 for
    /// never.
    Millis frameTimeoutMs = 30 * SECOND_MS;
    /// A connection's fair share: so many of its messages are handled whenever more of its bytes arrive, and at each
    /// step. The rest wait their turn, and a connection with more than a frame's largest size waiting is closed. 0 for
    /// no limit.
    int messagesPerTurn = 16;
    /// Hears what a handler, timer or hook threw. By default it is printed.
    std::function<void(const std::string&)> onError;
};

class Server {
public:
    /// Throws, with a message for the user, if the data folder or the game's data is unusable.
    Server(ServerOptions options, const Clock& clock);
    ~Server();

    // For front ends.
    /// From a client at this network address.
    SessionId connect(std::string address = {}) { return _sessions.open(std::move(address)).id; }
    void receive(SessionId id, std::string_view bytes);
    /// Up to `limit` of the bytes that wait for a client; nothing once its session has ended and all are taken.
    std::optional<std::string> takeOutput(SessionId id, std::size_t limit = std::string::npos);
    void disconnect(SessionId id) { _sessions.erase(id); }
    WebResponse serve(const WebRequest& request);
    /// Runs the timers that are due, and closes the connections that have stayed too long without a word.
    void step();
    /// Hashing happens on these, until they are taken away with null.
    void setWorkers(Workers* workers) { _hashes.setWorkers(workers); }
    /// Runs an operator's command and gives what it prints. Throws if it fails.
    std::string command(std::string_view line);

    /// The calendar of the game, which the operator can move forward. It never goes back.
    Millis now() { return _scheduler.now() + _clockOffset; }
    void advanceClock(Millis duration);

    /// What `work` stores and sends takes effect together, or not at all if it throws.
    void transact(const std::function<void()>& work);
    /// The same for work that nobody waits for: what it throws is reported.
    void attempt(std::string_view what, const std::function<void()>& work);
    void reportError(std::string_view what, const std::exception& error) const;

    template <typename T>
    T& add() {
        auto feature = std::make_shared<T>(*this);
        _features.emplace_back(typeid(T), feature);
        return *feature;
    }
    template <typename T>
    T& feature() {
        return *static_cast<T*>(findFeature(typeid(T)));
    }

    /// A packaged file of game data: "weapons" is data/weapons.json.
    const Value& data(std::string_view name);
    const std::shared_ptr<const battle::GameConfig>& config() const { return _config; }

    const ServerOptions& options() const { return _options; }
    Database& db() { return _db; }
    Random& random() { return _random; }
    Scheduler& scheduler() { return _scheduler; }
    Hooks& hooks() { return _hooks; }
    Faults& faults() { return _faults; }
    Console& console() { return _console; }
    Web& web() { return _web; }
    Sessions& sessions() { return _sessions; }
    Rooms& rooms() { return _rooms; }
    Invitations& invitations() { return _invitations; }
    Router& router() { return _router; }
    Hashes& hashes() { return _hashes; }

private:
    void* findFeature(std::type_index type) const;
    /// Why the connection must close for its silence, if it must.
    std::string_view overdueOf(const Session& session);

    ServerOptions _options;
    DataFolder _folder;
    Database _db;
    Random _random;
    Scheduler _scheduler;
    Millis _clockOffset = 0;
    std::map<std::string, Value, std::less<>> _data;
    std::shared_ptr<const battle::GameConfig> _config;
    Hooks _hooks;
    Faults _faults;
    Console _console;
    Web _web;
    Hashes _hashes{_options.cheapPasswords};
    Sessions _sessions{*this};
    Rooms _rooms{*this};
    Invitations _invitations{*this};
    Router _router{*this};
    Gateway _gateway{*this};
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _features;
};

/// Fills the table of features.
void addFeatures(Server& server);

}  // namespace brannoc::localserver
