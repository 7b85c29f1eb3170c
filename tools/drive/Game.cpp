/*
 * Runs client and server in one thread on one virtual clock, joined by a network in memory. Each
 * tick advances the clock, then gives the server its turn, then the client, then draws if asked.
 * Errors arrive in callbacks in the midst of such a turn, so `noteFailure` collects them and
 * `tick` throws them together at its end. The server outlives restarts of the client, and either
 * can be killed and started alone.
 */
#include "drive/Game.h"

#include "client/config/ServerTargetResolver.h"
#include "client/main/Main.h"
#include "client/server/hub/Hub.h"
#include "client/server/hub/HubHooks.h"
#include "client/stage/Assets.h"
#include "client/util/SaveAuth.h"
#include "client/util/SaveTutorial.h"
#include "drive/Script.h"
#include "localserver/Server.h"
#include "localserver/transport/MemoryNetwork.h"
#include "localserver/transport/ScriptedClient.h"
#include "platform/core/Calendar.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/MissingContent.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/host/SoundOutput.h"
#include "platform/host/StageCamera.h"

namespace brannoc::drive {
namespace {

// Shared by all accounts made here, so that `other` can sign in to one that already exists.
constexpr std::string_view PASSWORD = "secret";

// Needs a runtime, which `editDevice` provides. The packaged steps are copied, as they are read
// while the copy is edited; members that are not objects stay as they are.
void passEveryTutorial() {
    assetsKesh().loadNow("asset/crucial/tutorial_steps.json");
    const Value& packaged = assetsKesh().object("tutorial_steps");
    Value steps = packaged;
    for (const auto& [section, record] : packaged.members()) {
        if (record.isObject()) {
            steps.edit(section).set("isPassed", true);
        }
    }
    Save::saveTutorialSteps(steps);
    Save::flushTutorialDataNow();
}

}  // namespace

Game::Game(std::uint64_t seed) : _seed(seed), _network(std::make_shared<localserver::MemoryNetwork>()) {
    // Must be set before `server()`, whose options copy it.
    _device.packageFolder = defaultPackageFolder();
    wipeDevice();
    server();
}

Game::~Game() {
    kill();
    killServer();
}

localserver::ServerOptions Game::serverOptions() {
    // The same folder each time, so a server started after `killServer` is given the data folder
    // of the one before.
    return {.dataFolder = joinPath(_folder.path(), "server"),
            .packageFolder = _device.packageFolder,
            .seed = _seed,
            .cheapPasswords = true,
            .onError = [this](const std::string& error) { noteFailure("server: " + error); }};
}

localserver::Server& Game::server() {
    if (!_server) {
        _server = std::make_unique<localserver::Server>(serverOptions(), _clock);
        _network->attach(_server.get());
    }
    return *_server;
}

void Game::killServer() {
    // The clients were made on the server and the network holds its bare address, so both must let
    // go before it is destroyed.
    _others.clear();
    _network->attach(nullptr);
    _server.reset();
}

localserver::ScriptedClient& Game::other(const std::string& name) {
    auto& client = _others[name];
    // A client that lost its connection is replaced, which ends references handed out for it
    // earlier.
    if (!client || !client->isConnected()) {
        client = std::make_unique<localserver::ScriptedClient>(server());
        client->signIn(name, PASSWORD);
        // No user after signing in is taken to mean that there is no such account yet: it is made,
        // and the sign-in repeated.
        if (client->user() == 0) {
            server().command(concat("create ", name, " ", PASSWORD, " tutorial=done"));
            client->signIn(name, PASSWORD);
        }
    }
    return *client;
}

void Game::createPlayer(const std::string& name, const std::string& options) {
    const Value made = parseJson(server().command(concat("create ", name, " ", PASSWORD, " ", options)));
    editDevice([&] {
        Save::saveSelectedServerTarget(ServerTargetResolver::resolve().target);
        Save::saveAuthObject(
            {made["username"].asText(), hashPassword(PASSWORD), made["playerTag"].asText(), made["userID"].asInt()});
        if (contains(options, "tutorial=done")) {
            passEveryTutorial();
        }
    });
}

void Game::editDevice(const std::function<void()>& work) {
    if (isRunning()) {
        throw JourneyError("the game is running");
    }
    // Stands in for the client's runtime while `work` uses the stored data, and ends with this
    // call.
    const Runtime runtime(_device, _clock, _seed);
    work();
}

void Game::wipeDevice() {
    kill();
    // A wiped device is simply a new folder, "device1", then "device2"; the server keeps its
    // accounts.
    _device.dataFolder = joinPath(_folder.path(), concat("device", ++_devices));
}

void Game::start() {
    _exited = false;
    _screen.reset();
    // Each start gets its own seed, yet the whole run can be repeated: with seed 1 the starts use
    // 2, 3, 4.
    _runtime.emplace(_device, _clock, _seed + ++_starts);
    // The listeners come before `Main` starts, so that failures during the start are noted too.
    _watch.listen(loop(), UNCAUGHT_ERROR, [this](const UncaughtError& error) {
        noteFailure(concat("uncaught ", error.type, ": ", error.message));
    });
    _watch.listen(*_runtime, CONTENT_MISSING, [this](const MissingContent& missing) {
        noteFailure(concat("missing ", missing.kind, " ", missing.name));
    });
    useNetwork(_network);
    if (_speaker)
        SoundOutput::instance().open();
    Main::instance().prepareStartPicture();
    Main::instance().start();
    // The local server speaks as the game's server does: the client should refuse none of its answers.
    _watch.listen(Hub::events(), hook::ANSWER_REFUSED, [this](const hook::Refusal& refusal) {
        noteFailure(concat("refused ", refusal.name, ": ", refusal.reason));
    });
    // Targets can be texts, so the language must be there.
    waitFor(SECOND_MS, [] { return Main::instance().root() != nullptr; });
}

void Game::kill() {
    _screen.reset();
    _runtime.reset();
}

void Game::tick() {
    _clock.advance(TICK_MS);
    if (_server) {
        _server->step();
    }
    if (_runtime) {
        _runtime->loop().tick();
        // Read before `kill`, which destroys the runtime that knows it.
        _exited = _runtime->exitRequested();
    }
    if (_exited) {
        kill();
    }
    if (_drawsFrames && _runtime && _runtime->isActive()) {
        if (!_screen) {
            _screen = std::make_unique<StageCamera>();
        }
        _screen->show();
    }
    if (!_failures.empty()) {
        // The list is emptied as it is thrown, so a caller that catches the error does not meet it
        // again at the next tick.
        throw JourneyError(join(std::exchange(_failures, {}), "\n"));
    }
}

const RenderStats& Game::renderStats() {
    if (!_screen) {
        throw JourneyError("no frames are drawn");
    }
    return _screen->stats();
}

void Game::advance(double milliseconds) {
    // A started tick counts as a whole one, but rounding noise does not: 3.2 gives 4 ticks,
    // 3.0000000001 gives 3.
    for (int left = ceilToInt(milliseconds / TICK_MS - 1e-6); left > 0; --left) {
        tick();
    }
}

bool Game::waitFor(double milliseconds, const std::function<bool()>& condition) {
    constexpr double LOOK_EVERY_MS = 50;
    // Looks before it waits, so 0 ms still gives one look. Time passes in whole steps: with 120 ms
    // the last look comes at 150.
    for (double waited = 0; !condition(); waited += LOOK_EVERY_MS) {
        if (waited >= milliseconds) {
            return false;
        }
        advance(LOOK_EVERY_MS);
    }
    return true;
}

// Only notes, since it is called from callbacks. A message that repeats before the next throw is
// kept once.
void Game::noteFailure(const std::string& message) {
    const auto excuses = [&](const std::string& text) { return contains(message, text); };
    if (std::none_of(_tolerated.begin(), _tolerated.end(), excuses) &&
        std::count(_failures.begin(), _failures.end(), message) == 0) {
        _failures.push_back(message);
    }
}

}  // namespace brannoc::drive
