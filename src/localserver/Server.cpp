/*
 * Joins the server's parts and drives them for a front end: receive() passes bytes through the
 * gateway, replies gather in a session's output until takeOutput() fetches them, and step() runs
 * timers and closes late or slow connections. transact() ties stored data to the responses sent
 * with it, so that both stand or both are dropped.
 */
#include "localserver/Server.h"

#include <cstdio>

#include "battle/config/ConfigCheck.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

constexpr std::size_t MAX_UNREAD_BYTES = 4 * wire::MAX_FRAME_BYTES;

constexpr char TABLES[] = R"(
    CREATE TABLE IF NOT EXISTS clock_jumps (duration INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS receipts (
        user INTEGER, request TEXT, id TEXT, answer BLOB NOT NULL, params BLOB, PRIMARY KEY (user, request, id));
)";

}  // namespace

// The order inside the transaction matters: features may use the base tables and the game's
// calendar in their constructors, so the tables and the clock offset come first.
Server::Server(ServerOptions options, const Clock& clock)
    : _options(std::move(options)),
      _folder(_options.dataFolder),
      _db(_folder.path() + "/server.db"),
      _random(_options.seed ? _options.seed : secureRandomSeed()),
      _scheduler(clock),
      _config(battle::loadGameConfig(_options.packageFolder + "/data")) {
    transact([this] {
        _db.define(TABLES);
        if (!_db.number("SELECT count(*) FROM pragma_table_info('receipts') WHERE name = 'params'"))
            _db.define("ALTER TABLE receipts ADD COLUMN params BLOB");
        // Stored jumps are added up again at each start, so an advanced calendar survives a
        // restart.
        _clockOffset = _db.number("SELECT sum(duration) FROM clock_jumps");
        addFeatures(*this);
        _hooks.started();
    });
}

// Removes the newest first, so a feature never outlives an earlier one that it refers to.
Server::~Server() {
    while (!_features.empty())
        _features.pop_back();
}

void Server::receive(SessionId id, std::string_view bytes) {
    Session* session = _sessions.find(id);
    if (!session || session->closed)
        return;
    if (!bytes.empty())
        session->heardAt = _scheduler.now();
    session->input.feed(bytes);
    _gateway.pump(*session);
    // Checked after the pump, so only bytes that had to wait count towards the limit.
    if (session->input.waiting() > wire::MAX_FRAME_BYTES)
        _sessions.close(*session, "too many messages");
}

// An empty string means nothing for now, while no value means the session is over. A closed
// session still hands out its remaining bytes first.
std::optional<std::string> Server::takeOutput(SessionId id, std::size_t limit) {
    _sessions.release();
    Session* session = _sessions.find(id);
    if (!session || (session->closed && session->output.empty()))
        return std::nullopt;
    if (_gateway.isSilent())
        return "";
    std::string bytes = session->output.substr(0, limit);
    session->output.erase(0, bytes.size());
    return bytes;
}

WebResponse Server::serve(const WebRequest& request) {
    try {
        return _web.serve(request);
    } catch (const std::exception& error) {
        reportError("web request", error);
        return {.status = WebResponse::SERVER_ERROR};
    }
}

void Server::step() {
    _scheduler.runDue([this](const Scheduler::Task& task) { attempt("timer", task); });
    _sessions.release();
    for (Session* session : _sessions.all()) {
        if (session->output.size() > MAX_UNREAD_BYTES)
            _sessions.close(*session, "too slow");
        if (const std::string_view overdue = overdueOf(*session); !overdue.empty())
            _sessions.close(*session, overdue);
        _gateway.pump(*session);  // what arrived during a silence, or beyond the connection's share
    }
}

// Measures with the scheduler's clock, not the game's calendar, so advanceClock() cannot make
// connections overdue. With a timeout of 30000, a frame begun at 1000 is overdue from 31000 on.
std::string_view Server::overdueOf(const Session& session) {
    const Millis now = _scheduler.now();
    const auto isPast = [now](Millis since, Millis timeout) { return timeout > 0 && now - since >= timeout; };
    if (isPast(session.heardAt, _options.idleTimeoutMs))
        return "idle";
    if (session.frameBegunAt && isPast(*session.frameBegunAt, _options.frameTimeoutMs))
        return "a frame left unfinished";
    if (!session.loggedIn && isPast(session.openedAt, _options.frameTimeoutMs))
        return "no login";
    return {};
}

std::string Server::command(std::string_view line) {
    std::string output;
    transact([&] { output = _console.run(line); });
    return output;
}

void Server::advanceClock(Millis duration) {
    _db.run("INSERT INTO clock_jumps VALUES (?)", duration);
    _clockOffset += duration;
    _hooks.clockAdvanced();
}

void Server::transact(const std::function<void()>& work) {
    // Nested work joins the open transaction, so nothing it stores is final until the outermost
    // call ends.
    if (_db.inTransaction())
        return work();
    // Earlier responses go out first, so that the discard below drops only those of this work.
    _sessions.release();
    try {
        _db.transact(work);
    } catch (...) {
        _sessions.discardResponses();
        throw;
    }
}

void Server::attempt(std::string_view what, const std::function<void()>& work) {
    try {
        transact(work);
    } catch (const std::exception& error) {
        reportError(what, error);
    }
}

void Server::reportError(std::string_view what, const std::exception& error) const {
    const std::string message = concat("Server error in ", what, ": ", error.what());
    if (_options.onError)
        return _options.onError(message);
    std::fprintf(stderr, "%s\n", message.c_str());
}

// Each file is read once and kept, so changes on disk show only after a restart. References stay
// valid as the map grows.
const Value& Server::data(std::string_view name) {
    if (const auto found = _data.find(name); found != _data.end())
        return found->second;
    return _data.emplace(name, parseJson(readFile(concat(_options.packageFolder, "/data/", name, ".json"))))
        .first->second;
}

// The exact match of types is what makes the cast back from void* in feature<T>() valid.
void* Server::findFeature(std::type_index type) const {
    for (const auto& [featureType, feature] : _features) {
        if (featureType == type)
            return feature.get();
    }
    throw std::logic_error(concat("The feature table does not hold ", type.name(), " yet"));
}

}  // namespace brannoc::localserver
