/*
 * Serves the game protocol, HTTP and HTTPS with coroutines on a single io_context. The constructor
 * opens the ports, and run then prepares the certificate and the operator's line, starts the
 * coroutines and blocks until stop. Coroutines and finished worker jobs run on the thread inside
 * run, so they take turns with the Server and need no locks among themselves. One shared timer
 * serves as the wake-up signal: code that may have produced output cancels it, and the waiting
 * writers look again.
 */
#include "localserver/transport/SocketFrontEnd.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include "localserver/Server.h"
#include "localserver/transport/Certificate.h"
#include "localserver/transport/OperatorLine.h"
#include "localserver/transport/WorkerPool.h"
#include "platform/core/Text.h"

namespace brannoc::localserver {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::use_awaitable;
using asio::ip::tcp;
using Task = asio::awaitable<void>;
using ErrorCode = boost::system::error_code;

constexpr std::chrono::milliseconds STEP_INTERVAL{20};
constexpr std::chrono::seconds HTTP_TIMEOUT{30};
constexpr std::size_t READ_CHUNK_BYTES = 16 << 10;

// The port goes both ways: 0 asks the system for a free one, and the number actually bound is
// written back to the caller's variable.
tcp::acceptor listenOn(asio::io_context& io, const std::string& address, int& port) {
    try {
        tcp::acceptor acceptor(io, {asio::ip::make_address(address), static_cast<unsigned short>(port)});
        port = acceptor.local_endpoint().port();
        return acceptor;
    } catch (const boost::system::system_error& error) {
        throw std::runtime_error(concat("Cannot listen on ", address, " port ", port, ": ", error.code().message()));
    }
}

std::string peerOf(const tcp::socket& socket) {
    ErrorCode error;
    // A peer that has already gone gives an error and thus an empty address, not an exception.
    const tcp::endpoint peer = socket.remote_endpoint(error);
    return error ? "" : peer.address().to_string();
}

}  // namespace

// A coroutine ends by throwing when its peer goes away or breaks the protocol, and takes its socket with it.
class SocketFrontEnd::Loop {
public:
    explicit Loop(ListenOptions wanted) : options(std::move(wanted)) {}

    void run(Server& server) {
        _server = &server;
        const std::string& folder = server.options().dataFolder;
        // Must come before the TLS context loads the files, which do not exist at a first start.
        ensureCertificate(folder);
        try {
            _tls.use_certificate_chain_file(certificateFile(folder));
            _tls.use_private_key_file(privateKeyFile(folder), asio::ssl::context::pem);
        } catch (const std::exception& error) {
            // Someone must remove the files by hand, so they are named.
            throw std::runtime_error(concat("Cannot read the server's certificate ", certificateFile(folder),
                                            " with its key ", privateKeyFile(folder), " (", error.what(),
                                            "). Remove both, and the next start makes new ones."));
        }
        // By now the options hold the ports really bound, also where 0 was asked for.
        server.web().setPorts(options.httpPort, options.httpsPort);
        openOperatorLine(server, options.address, options.httpPort);

        // The acceptors have been listening since construction, so a client that connected earlier
        // is waiting to be accepted.
        spawn(accept(_game, &Loop::serveGame));
        spawn(accept(_http, &Loop::serveHttp));
        spawn(accept(_https, &Loop::serveHttps));
        spawn(step());
        _workers.emplace(WorkerPool::sizeForThisMachine(), [this](std::function<void()> done) {
            // Posting moves the completion onto the loop's thread, where it runs between coroutine
            // steps. The writers are woken afterwards, since it may have given them something to
            // send.
            asio::post(io, [this, done = std::move(done)] {
                done();
                _outputReady.cancel();
            });
        });
        server.setWorkers(&*_workers);
        io.run();
        // Completions are no longer run once the loop has ended, so the server must stop using the
        // pool.
        server.setWorkers(nullptr);
    }

    ListenOptions options;
    asio::io_context io;
    asio::signal_set signals{io};

private:
    // With detached, an exception that ends a coroutine is dropped, so one broken connection does
    // not stop the loop.
    void spawn(Task task) { asio::co_spawn(io, std::move(task), asio::detached); }

    Task step() {
        for (asio::steady_timer timer(io);;) {
            _server->step();
            _outputReady.cancel();
            // The interval counts from the end of a step. A step of 5 ms puts the next one about
            // 25 ms after its start, and a slow step delays the next instead of letting several
            // pile up.
            timer.expires_after(STEP_INTERVAL);
            co_await timer.async_wait(use_awaitable);
        }
    }

    Task accept(tcp::acceptor& acceptor, Task (Loop::*serve)(tcp::socket)) {
        for (;;) {
            ErrorCode error;
            tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
            // The option reports into the same variable, so a connection that died at once is
            // treated as a failed accept. Without delay, small game frames leave immediately.
            if (!error)
                socket.set_option(tcp::no_delay(true), error);
            if (error) {
                // The wait lasts until the next wake-up, which step gives about every 20 ms.
                co_await nextOutput();  // out of descriptors, most likely: do not spin
            } else {
                spawn((this->*serve)(std::move(socket)));
            }
        }
    }

    // Cancellation is the expected way for this wait to end, so its error is caught in a local and
    // ignored. Waking says only that some session may have output, and callers must check their
    // own. No wake-up slips in between a writer's empty check and this wait, as both happen in one
    // turn of the loop.
    Task nextOutput() {
        ErrorCode cancelled;
        co_await _outputReady.async_wait(asio::redirect_error(use_awaitable, cancelled));
    }

    Task serveGame(tcp::socket accepted) {
        // Shared by the reading and the writing coroutine; whichever ends last frees the socket.
        const auto socket = std::make_shared<tcp::socket>(std::move(accepted));
        const SessionId session = _server->connect(peerOf(*socket));
        spawn(writeGame(socket, session));
        std::string chunk(READ_CHUNK_BYTES, '\0');
        for (ErrorCode error; !error;) {
            const std::size_t size =
                co_await socket->async_read_some(asio::buffer(chunk), asio::redirect_error(use_awaitable, error));
            // When the read fails, the size is 0 and the server gets an empty view before the loop
            // ends.
            _server->receive(session, std::string_view(chunk).substr(0, size));
            // What was just received may have produced output for other sessions too, so the
            // writers are woken.
            _outputReady.cancel();
        }
        _server->disconnect(session);
    }

    Task writeGame(std::shared_ptr<tcp::socket> socket, SessionId session) {
        for (ErrorCode error; !error;) {
            const std::optional<std::string> output = _server->takeOutput(session);
            // No value means that the session has ended; an empty string means wait for more.
            if (!output)
                break;
            if (output->empty()) {
                co_await nextOutput();
            } else {
                // The buffer only refers to the string, which lives in the coroutine's frame until
                // the write completes. This coroutine alone writes to the socket, so frames cannot
                // interleave.
                co_await asio::async_write(*socket, asio::buffer(*output), asio::redirect_error(use_awaitable, error));
            }
        }
        // Closing also ends a read still pending in serveGame, which then leaves its loop and
        // disconnects the session.
        socket->close();
    }

    Task serveHttp(tcp::socket socket) {
        beast::tcp_stream stream(std::move(socket));
        co_await serveWeb(stream);
    }

    Task serveHttps(tcp::socket socket) {
        asio::ssl::stream<beast::tcp_stream> stream(std::move(socket), _tls);
        // The limit covers the handshake, so a client that connects and then says nothing is
        // dropped after 30 seconds.
        stream.next_layer().expires_after(HTTP_TIMEOUT);
        co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
        co_await serveWeb(stream);
    }

    template <typename Stream>
    Task serveWeb(Stream& stream) {
        // Kept across requests because a read may already hold the start of the next one. The
        // parser, in contrast, serves a single message and is made anew each time.
        beast::flat_buffer buffer;
        for (bool keepAlive = true; keepAlive;) {
            http::request_parser<http::string_body> parser;
            // A larger body makes the read throw, which ends the connection without an answer.
            parser.body_limit(wire::MAX_TUNNEL_BYTES);
            // Set again for each request, and covers waiting, reading and writing. A kept
            // connection that stays idle for 30 seconds is closed as well.
            beast::get_lowest_layer(stream).expires_after(HTTP_TIMEOUT);
            co_await http::async_read(stream, buffer, parser, use_awaitable);
            keepAlive = parser.keep_alive();
            // Held in a local because the asynchronous write refers to it until it completes.
            const auto response = answer(parser.get(), peerOf(beast::get_lowest_layer(stream).socket()));
            co_await http::async_write(stream, response, use_awaitable);
        }
    }

    http::response<http::string_body> answer(const http::request<http::string_body>& request, std::string peer) {
        WebResponse answer = _server->serve(
            {std::string(request.method_string()), std::string(request.target()), request.body(), std::move(peer)});
        // A web request can also change what game sessions have to send.
        _outputReady.cancel();
        http::response<http::string_body> response(static_cast<http::status>(answer.status), request.version(),
                                                   std::move(answer.body));
        response.set(http::field::content_type, answer.contentType);
        response.keep_alive(request.keep_alive());
        // Sets the length header from the finished body. On a kept connection the client needs it
        // to see where the answer ends.
        response.prepare_payload();
        return response;
    }

    asio::ssl::context _tls{asio::ssl::context::tls_server};
    // The three acceptors are built with the Loop, after the options and the io_context that they
    // use. A port already taken therefore throws from SocketFrontEnd's constructor, before any
    // server is involved.
    tcp::acceptor _game = listenOn(io, options.address, options.port);
    tcp::acceptor _http = listenOn(io, options.address, options.httpPort);
    tcp::acceptor _https = listenOn(io, options.address, options.httpsPort);
    /// Never expires. Cancelling it wakes whoever waits for bytes to send.
    asio::steady_timer _outputReady{io, asio::steady_timer::time_point::max()};
    Server* _server = nullptr;
    /// Last, so that they stop before the loop that they post to.
    std::optional<WorkerPool> _workers;
};

SocketFrontEnd::SocketFrontEnd(const ListenOptions& options) : _loop(std::make_unique<Loop>(options)) {}

SocketFrontEnd::~SocketFrontEnd() = default;

const ListenOptions& SocketFrontEnd::listening() const {
    return _loop->options;
}

void SocketFrontEnd::run(Server& server) {
    _loop->run(server);
}

void SocketFrontEnd::stop() {
    // An io_context may be stopped from another thread, which ServerThread's destructor relies on.
    // A stop that comes before run is not lost: io.run then returns at once.
    _loop->io.stop();
}

void SocketFrontEnd::stopOnSignals() {
    _loop->signals.add(SIGINT);
    _loop->signals.add(SIGTERM);
    // The handler runs inside the loop as ordinary code, not in signal context, so it takes effect
    // only while run is active. It waits for one signal, which is enough to end the loop.
    _loop->signals.async_wait([this](ErrorCode, int) { stop(); });
}

}  // namespace brannoc::localserver
