// The server under load, over loopback: sign-ins beside a player who pings, a flood beside ordinary players, and a
// thousand players in the lobby. Each runs once against brannoc-server in a process of its own (BRANNOC_SERVER names
// another build of it), and reports latencies in milliseconds and the server's memory per connection.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/core/Digest.h"
#include "platform/core/TemporaryFolder.h"
#include "platform/core/Text.h"
#include "platform/net/Wire.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Chests.h"
#include "protocol/Common.h"
#include "protocol/Player.h"
#include "protocol/Rooms.h"

extern char** environ;

namespace brannoc {
namespace {

namespace asio = boost::asio;
using asio::use_awaitable;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Task = asio::awaitable<void>;
using wire::Kind;

constexpr char PASSWORD[] = "bench secret";
const TypedObject nothing;
std::string lastRefusal;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A brannoc-server of its own, on free ports and an empty data folder.
class ServerProcess {
public:
    ServerProcess() {
        const char* chosen = std::getenv("BRANNOC_SERVER");
        const std::string program =
            chosen ? chosen
                   : (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brannoc-server").string();
        // To a file: a pipe that is no longer read would end the server at its next line.
        const std::string log = _folder.path() + "/out.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> words{program,       "--data-dir", _folder.path() + "/data", "--port", "0",
                                       "--http-port", "0",          "--https-port",           "0"};
        std::vector<char*> arguments;
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        if (posix_spawn(&_pid, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("Cannot start " + program);
        posix_spawn_file_actions_destroy(&actions);
        // "... listening on 127.0.0.1: game N, HTTP N, HTTPS N ..."
        std::string line;
        std::size_t game = std::string::npos;
        for (const auto startedAt = Clock::now(); game == std::string::npos; game = line.find("game ")) {
            if (millisSince(startedAt) > 30'000)
                throw std::runtime_error("The server did not start: " + line);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream file(log);
            std::getline(file, line);
        }
        port = std::stoi(line.substr(game + 5));
    }

    ~ServerProcess() {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }

    /// The resident memory of the server, in bytes.
    double residentBytes() const {
        std::ifstream status(concat("/proc/", _pid, "/status"));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:"))
                return std::stod(line.substr(6)) * 1024;
        }
        return 0;
    }

    int port = 0;

private:
    TemporaryFolder _folder;
    pid_t _pid = 0;
};

/// A player at the wire's level.
class Player {
public:
    explicit Player(asio::io_context& io) : _socket(io) {}

    Task open(int port) {
        co_await _socket.async_connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)},
                                       use_awaitable);
        _socket.set_option(tcp::no_delay(true));
        const TypedObject login{{wire::ZONE, wire::DEFAULT_ZONE}};
        co_await send(Kind::Login, login);
        co_await until(Kind::LoggedIn);
    }

    /// Signs up, or in, and joins the lobby. False if the server said no.
    asio::awaitable<bool> prove(const std::string& name, bool isNew) {
        const TypedObject proof{{KEY_DB_USERNAME, name}, {KEY_PASSWORD, md5Hex(PASSWORD)}, {KEY_LANGUAGE, "en"}};
        const TypedObject answer = co_await call(isNew ? REQ_USER_SIGNUP : REQ_VALIDATE_CREDENTIALS,
                                                 isNew ? CMD_CREATE_USER : CMD_VALIDATE_CREDENTIALS, proof);
        if (!answer.getBool(KEY_SUCCESS)) {
            lastRefusal = answer.getString(KEY_REASON_CODE, answer.getString(KEY_REASON));
            co_return false;
        }
        const TypedObject lobby{{wire::NAME, VAL_LOBBY_ROOM_NAME}};
        co_await send(Kind::Join, lobby);
        co_await until(Kind::Joined);
        co_return true;
    }

    /// The answer, or the rejection, of a request; other responses are passed over.
    asio::awaitable<TypedObject> call(std::string_view request, std::string_view response, const TypedObject& params) {
        const TypedObject body{{wire::NAME, request}, {wire::PARAMS, params}};
        co_await send(Kind::Request, body);
        for (;;) {
            const wire::Message message = co_await until(Kind::Response);
            const std::string name = message.body.getString(wire::NAME);
            if (name == response || name == CMD_REQUEST_REJECTED)
                co_return message.body.getObject(wire::PARAMS);
        }
    }

    Task send(Kind kind, const TypedObject& body) { co_await sendBytes(wire::encodeFrame(kind, body)); }
    Task sendBytes(std::string bytes) { co_await asio::async_write(_socket, asio::buffer(bytes), use_awaitable); }

    /// The next message of that kind. Throws once the connection has closed.
    asio::awaitable<wire::Message> until(Kind kind) {
        for (;;) {
            while (auto message = _reader.next()) {
                if (message->kind == Kind::Goodbye)
                    throw std::runtime_error("closed: " + message->body.getString(wire::REASON));
                if (message->kind == kind)
                    co_return std::move(*message);
            }
            const std::size_t size = co_await _socket.async_read_some(asio::buffer(_chunk), use_awaitable);
            _reader.feed(std::string_view(_chunk).substr(0, size));
        }
    }

    void close() {
        boost::system::error_code ignored;
        _socket.close(ignored);
    }

private:
    tcp::socket _socket;
    wire::FrameReader _reader;
    std::string _chunk = std::string(16 << 10, '\0');
};

struct Percentiles {
    std::vector<double> samples;

    void add(double sample) { samples.push_back(sample); }
    double at(double fraction) {
        if (samples.empty())
            return -1;
        std::ranges::sort(samples);
        return samples[std::min(samples.size() - 1, static_cast<std::size_t>(fraction * samples.size()))];
    }
    void report(benchmark::State& state, const std::string& name) {
        state.counters[name + "_p50_ms"] = at(0.5);
        state.counters[name + "_p99_ms"] = at(0.99);
        state.counters[name + "_max_ms"] = at(1);
    }
};

/// Runs the coroutines on one thread until they end, and what they throw is counted.
class Crowd {
public:
    /// `make` gives the coroutine, which may use its captures: they are kept for as long as the crowd.
    template <typename Make>
    void add(Make make) {
        const auto kept = std::make_shared<Make>(std::move(make));
        _kept.push_back(kept);
        asio::co_spawn(io, (*kept)(), [this](const std::exception_ptr& failure) {
            if (failure) {
                try {
                    std::rethrow_exception(failure);
                } catch (const std::exception& error) {
                    if (errors++ == 0)
                        firstError = error.what();
                }
            }
        });
    }
    void run() {
        io.run();
        io.restart();
    }
    /// Adds its errors to those reported, and names its first.
    void report(benchmark::State& state) const {
        state.counters["errors"] += errors;
        if (errors)
            state.SetLabel(firstError);
    }

    asio::io_context io;
    int errors = 0;
    std::string firstError;

private:
    std::vector<std::shared_ptr<void>> _kept;
};

Task pause(asio::io_context& io, std::chrono::milliseconds duration) {
    asio::steady_timer timer(io, duration);
    co_await timer.async_wait(use_awaitable);
}

/// Makes accounts, so many at once.
void signUp(Crowd& crowd, int port, const std::string& prefix, int count) {
    for (int index = 0; index < count; ++index) {
        crowd.add([&crowd, port, name = concat(prefix, index)]() -> Task {
            Player player(crowd.io);
            co_await player.open(port);
            if (!co_await player.prove(name, true))
                throw std::runtime_error("sign-up refused: " + lastRefusal);
            player.close();
        });
    }
    crowd.run();
}

/// 200 players sign in at once, while one who is in the lobby pings every 10 ms.
void signInsBesideAPinger(benchmark::State& state) {
    constexpr int PLAYERS = 200;
    for (auto _ : state) {
        ServerProcess server;
        Crowd crowd;
        const auto setUpAt = Clock::now();
        signUp(crowd, server.port, "Bench", PLAYERS);
        state.counters["signups_s"] = millisSince(setUpAt) / 1000;

        Percentiles pings;
        Percentiles signIns;
        int signedIn = 0;
        bool busy = true;
        crowd.add([&]() -> Task {
            Player pinger(crowd.io);
            co_await pinger.open(server.port);
            co_await pinger.prove("Pinger", true);
            for (int id = 0; busy; ++id) {
                const auto sentAt = Clock::now();
                const TypedObject ping{{wire::ID, id}};
                co_await pinger.send(Kind::Ping, ping);
                co_await pinger.until(Kind::Pong);
                pings.add(millisSince(sentAt));
                co_await pause(crowd.io, std::chrono::milliseconds(10));
            }
        });
        crowd.add([&]() -> Task {
            co_await pause(crowd.io, std::chrono::milliseconds(500));
            for (int index = 0; index < PLAYERS; ++index) {
                crowd.add([&, name = concat("Bench", index)]() -> Task {
                    const auto startedAt = Clock::now();
                    Player player(crowd.io);
                    co_await player.open(server.port);
                    if (co_await player.prove(name, false))
                        ++signedIn;
                    signIns.add(millisSince(startedAt));
                    if (signedIn == PLAYERS)
                        busy = false;
                    co_await pause(crowd.io, std::chrono::seconds(1));
                });
            }
        });
        crowd.run();
        pings.report(state, "ping");
        signIns.report(state, "signin");
        state.counters["signed_in"] = signedIn;
        crowd.report(state);
    }
}
BENCHMARK(signInsBesideAPinger)->Iterations(1)->Unit(benchmark::kSecond);

/// Ten players ask for their figures one request after another, first alone and then beside one who keeps a hundred
/// requests on their way.
void aFloodBesideTenPlayers(benchmark::State& state) {
    constexpr int PLAYERS = 10;
    constexpr auto ALONE = std::chrono::seconds(5);
    constexpr auto FLOODED = std::chrono::seconds(15);
    for (auto _ : state) {
        ServerProcess server;
        Crowd crowd;
        signUp(crowd, server.port, "Steady", PLAYERS);
        signUp(crowd, server.port, "Flood", 1);

        for (const bool flooded : {false, true}) {
            const auto until = Clock::now() + (flooded ? FLOODED : ALONE);
            Percentiles latency;
            int answered = 0;
            int flooderAnswered = 0;
            bool flooderClosed = false;
            for (int index = 0; index < PLAYERS; ++index) {
                crowd.add([&, name = concat("Steady", index)]() -> Task {
                    Player player(crowd.io);
                    co_await player.open(server.port);
                    co_await player.prove(name, false);
                    while (Clock::now() < until) {
                        const auto sentAt = Clock::now();
                        co_await player.call(REQ_USER_STATS, CMD_SET_USER_STATS, nothing);
                        latency.add(millisSince(sentAt));
                        ++answered;
                    }
                    player.close();
                });
            }
            // The flood has a thread of its own, so that it reads its answers as fast as they come.
            Crowd flood;
            if (flooded) {
                flood.add([&]() -> Task {
                    const auto flooder = std::make_shared<Player>(flood.io);
                    co_await flooder->open(server.port);
                    co_await flooder->prove("Flood0", false);
                    std::string batch;
                    for (int index = 0; index < 100; ++index)
                        batch += wire::encodeFrame(Kind::Request,
                                                   {{wire::NAME, REQ_USER_STATS}, {wire::PARAMS, TypedObject()}});
                    // A hundred requests at a time, each hundred as soon as the last is answered.
                    try {
                        while (Clock::now() < until) {
                            co_await flooder->sendBytes(batch);
                            for (int answer = 0; answer < 100; ++answer) {
                                co_await flooder->until(Kind::Response);
                                ++flooderAnswered;
                            }
                        }
                    } catch (const std::exception&) {
                        flooderClosed = true;
                    }
                    flooder->close();
                });
            }
            std::thread flooding([&] { flood.run(); });
            crowd.run();
            flooding.join();
            flood.report(state);
            const std::string phase = flooded ? "flooded" : "alone";
            latency.report(state, phase);
            state.counters[phase + "_per_s"] =
                answered / std::chrono::duration<double>(flooded ? FLOODED : ALONE).count();
            if (flooded) {
                state.counters["flooder_answered"] = flooderAnswered;
                state.counters["flooder_closed"] = flooderClosed;
            }
        }
        crowd.report(state);
    }
}
BENCHMARK(aFloodBesideTenPlayers)->Iterations(1)->Unit(benchmark::kSecond);

/// A thousand new players sign up at once and stay in the lobby for a minute, each asking for something about twice a
/// second. The latencies are of all the requests, and of those once all are in.
void aThousandPlayersForAMinute(benchmark::State& state) {
    constexpr int PLAYERS = 1000;
    constexpr auto DURATION = std::chrono::seconds(60);
    for (auto _ : state) {
        ServerProcess server;
        Crowd crowd;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double idleBytes = server.residentBytes();
        double busiestBytes = 0;
        const auto until = Clock::now() + DURATION;
        Percentiles signUps;
        Percentiles requests;
        // Those sent once every player was in the lobby, when no sign-up is hashed and nobody enters it.
        Percentiles settled;
        int inLobby = 0;
        int refused = 0;
        for (int index = 0; index < PLAYERS; ++index) {
            crowd.add([&, index]() -> Task {
                std::minstd_rand dice(index + 1);
                Player player(crowd.io);
                const auto startedAt = Clock::now();
                co_await player.open(server.port);
                if (!co_await player.prove(concat("Crowd", index), true))
                    throw std::runtime_error("sign-up refused");
                signUps.add(millisSince(startedAt));
                if (++inLobby == PLAYERS)
                    busiestBytes = server.residentBytes();
                for (int turn = 0; Clock::now() < until; ++turn) {
                    co_await pause(crowd.io, std::chrono::milliseconds(250 + dice() % 500));
                    const auto sentAt = Clock::now();
                    const bool allIn = inLobby == PLAYERS;
                    if (turn % 3 == 2) {
                        const TypedObject ping{{wire::ID, turn}};
                        co_await player.send(Kind::Ping, ping);
                        co_await player.until(Kind::Pong);
                    } else {
                        const bool stats = turn % 3 == 0;
                        const TypedObject answer =
                            co_await player.call(stats ? REQ_USER_STATS : REQ_USER_CHESTS,
                                                 stats ? CMD_SET_USER_STATS : CMD_SET_USER_CHESTS, nothing);
                        refused += answer.has(KEY_SUCCESS) && !answer.getBool(KEY_SUCCESS);
                    }
                    requests.add(millisSince(sentAt));
                    if (allIn)
                        settled.add(requests.samples.back());
                }
                player.close();
            });
        }
        crowd.run();
        signUps.report(state, "signup");
        requests.report(state, "request");
        settled.report(state, "settled");
        state.counters["requests"] = static_cast<double>(requests.samples.size());
        state.counters["in_lobby"] = inLobby;
        state.counters["refused"] = refused;
        crowd.report(state);
        state.counters["server_kib_per_connection"] = (busiestBytes - idleBytes) / PLAYERS / 1024;
    }
}
BENCHMARK(aThousandPlayersForAMinute)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace brannoc
