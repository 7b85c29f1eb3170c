/*
 * Carries a link over a non-blocking TCP socket. The constructor starts the name look-up, whose
 * handler starts connecting; both advance while poll() runs the io_context. Once the link is open,
 * poll() and send() use the socket directly, and bytes it does not take at once wait in _unsent.
 */
#include "platform/net/TcpLink.h"

#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <thread>

#include "platform/net/Wire.h"

namespace brannoc {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// More than this waiting after a flush means that the server has stopped taking bytes, and poll()
// closes the link.
constexpr std::size_t MAX_UNSENT_BYTES = 4 * wire::MAX_FRAME_BYTES;
constexpr std::size_t READ_CHUNK_BYTES = 16 << 10;

struct Connection {
    asio::io_context io;
    tcp::resolver resolver{io};
    tcp::socket socket{io};
};

class TcpLink final : public Link {
public:
    TcpLink(const std::string& host, int port) {
        // The handlers hold `this`, but run only within poll(), so none can run once the link is
        // destroyed.
        _connection->resolver.async_resolve(host, std::to_string(port), [this](ErrorCode error, const auto& endpoints) {
            _resolving = false;
            if (error)
                return markClosed("Could not resolve the host: " + error.message());
            asio::async_connect(_connection->socket, endpoints,
                                [this](ErrorCode result, const auto&) { onConnected(result); });
        });
    }

    // Destroying the io_context waits for a look-up under way, so the connection is handed to a
    // thread that does nothing but destroy it.
    ~TcpLink() override {
        // A name look-up cannot be interrupted, and the frame must not wait for it.
        if (_resolving)
            std::thread([abandoned = std::move(_connection)] {}).detach();
    }

    std::string poll() override {
        if (state() == State::Connecting)
            _connection->io.poll();
        if (state() != State::Open)
            return {};

        std::string received;
        std::array<char, READ_CHUNK_BYTES> chunk;
        ErrorCode error;
        // Ends when nothing more has arrived, which shows as would_block, or when one poll has
        // taken enough; the last chunk may go past that limit.
        while (!error && received.size() < wire::MAX_FRAME_BYTES) {
            received.append(chunk.data(), _connection->socket.read_some(asio::buffer(chunk), error));
        }
        flush();
        // What was read before the connection ended is still returned, by the same poll that marks
        // the link closed.
        if (error == asio::error::eof) {
            markClosed("Connection closed by the remote host");
        } else if (error && error != asio::error::would_block) {
            markClosed("Socket error: " + error.message());
        } else if (_unsent.size() > MAX_UNSENT_BYTES) {
            markClosed("Sending timed out");
        }
        return received;
    }

    void send(std::string_view bytes) override {
        if (state() != State::Open)
            return;
        _unsent += bytes;
        flush();
    }

private:
    void onConnected(ErrorCode error) {
        if (!error)
            _connection->socket.non_blocking(true, error);
        // Small messages go out at once instead of being held back to be combined.
        if (!error)
            _connection->socket.set_option(tcp::no_delay(true), error);
        if (error)
            return markClosed("Socket error: " + error.message());
        markOpen();
    }

    void flush() {
        ErrorCode ignored;  // a broken socket fails the next read too
        // The socket may take only part of the bytes, or none; just those it took are removed.
        if (!_unsent.empty())
            _unsent.erase(0, _connection->socket.write_some(asio::buffer(_unsent), ignored));
    }

    std::unique_ptr<Connection> _connection = std::make_unique<Connection>();
    bool _resolving = true;
    std::string _unsent;
};

}  // namespace

std::unique_ptr<Link> openTcpLink(const std::string& host, int port) {
    return std::make_unique<TcpLink>(host, port);
}

}  // namespace brannoc
