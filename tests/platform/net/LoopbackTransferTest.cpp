/*
 * Checks which URLs count as this machine's own, and runs real HTTP exchanges with a small server
 * on a loopback port. The server answers from its own thread while the test's thread polls the
 * transfer, one connection after another, so the order of the cases pairs each with its answer. A
 * test must make as many connections as it gave answers, because reading the requests or
 * destroying the server waits for the thread to serve them all.
 */
#include "platform/net/LoopbackTransfer.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <thread>

#include "platform/core/Text.h"

namespace brannoc {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

TEST(LoopbackTransfer, OnlyPlainUrlsOfThisMachineGoStraightToTheirServer) {
    struct Case {
        const char* url;
        bool secure;
        const char* host;
        int port;
        const char* target;
    };
    const Case direct[] = {
        {"http://127.0.0.1:8080/maintenance.txt?t=1", false, "127.0.0.1", 8080, "/maintenance.txt?t=1"},
        {"HTTPS://localhost/splash#top", true, "localhost", 443, "/splash"},
        {"http://127.3.4.5?x=1", false, "127.3.4.5", 80, "/?x=1"},
        {"https://[::1]:9000", true, "::1", 9000, "/"},
    };
    for (const Case& each : direct) {
        const std::optional<LoopbackAddress> address = loopbackAddressOf(each.url);
        ASSERT_TRUE(address) << each.url;
        EXPECT_EQ(address->secure, each.secure) << each.url;
        EXPECT_EQ(address->host, each.host) << each.url;
        EXPECT_EQ(address->port, each.port) << each.url;
        EXPECT_EQ(address->target, each.target) << each.url;
    }
    // A loopback address must be the whole host: at the start of a longer name, in the query or
    // after a user name it does not count.
    for (const char* elsewhere :
         {"http://127.0.0.1.example.com/", "http://example.com/?127.0.0.1", "http://user@127.0.0.1/",
          "http://10.0.0.1/", "ftp://127.0.0.1/", "file:///tmp/picture", "http://::1/", "http://127.0.0.1/a b",
          "http://127.0.0.1:0/", "http://127.0.0.1:99999/", "//127.0.0.1/", "http:127.0.0.1"}) {
        EXPECT_FALSE(loopbackAddressOf(elsewhere)) << elsewhere;
    }
}

/// A server on loopback that answers each connection in turn with the next of its answers, as they are written, and
/// keeps each request's head and body as it came.
class CannedServer {
public:
    // The thread starts in the body, when every member it uses has been built.
    explicit CannedServer(std::vector<std::string> answers) : _answers(std::move(answers)) {
        _thread = std::thread([this] {
            for (const std::string& answer : _answers) {
                tcp::socket socket = _acceptor.accept();
                asio::streambuf input;
                boost::system::error_code error;
                // The count ends with the blank line, but the buffer may already hold some of the
                // body behind it.
                const std::size_t head = asio::read_until(socket, input, "\r\n\r\n", error);
                std::string request(asio::buffers_begin(input.data()), asio::buffers_end(input.data()));
                const std::size_t length = request.find("Content-Length: ");
                // "Content-Length: " is 16 characters long, and the number ends at the carriage
                // return.
                const std::size_t bodyBytes = length == std::string::npos ? 0 : std::stoul(request.substr(length + 16));
                // Reads only what is still to come: with a head of 100 bytes, a body of 4 and 102
                // bytes in the buffer, that is 2.
                if (request.size() < head + bodyBytes)
                    asio::read(socket, input, asio::transfer_exactly(head + bodyBytes - request.size()), error);
                _requests.emplace_back(asio::buffers_begin(input.data()), asio::buffers_end(input.data()));
                // Errors are taken as codes and ignored, since a client may hang up early, as over
                // an answer that is too large, and an exception leaving the thread would end the
                // process. The socket closes after this, which is what ends an answer that states
                // no length.
                asio::write(socket, asio::buffer(answer), error);
            }
        });
    }

    ~CannedServer() {
        // Destroying a thread that is still joinable would end the process; after requests() it
        // has already been joined.
        if (_thread.joinable())
            _thread.join();
    }

    std::string url(std::string_view path) const {
        return makeUrl("http", "127.0.0.1", _acceptor.local_endpoint().port(), path);
    }

    /// Read once the server has answered them all.
    const std::vector<std::string>& requests() {
        // Joining makes the thread's writes visible here. It can be done only once, so a second
        // call would throw.
        _thread.join();
        return _requests;
    }

private:
    asio::io_context _io;
    // Port 0 lets the system pick a free one, which url() reads back. The acceptor is built from
    // _io and so has to be declared after it.
    tcp::acceptor _acceptor{_io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    std::vector<std::string> _answers;
    std::vector<std::string> _requests;
    std::thread _thread;
};

/// An exchange that the redirected request is handed to, which ends at once.
class HandedOver final : public Transfer {
public:
    bool poll() override { return true; }
};

// Polls one exchange to its end and returns its result. The URL must be a loopback one, as its
// address is used unchecked; handedOver is set only if the transfer passes a redirected request
// on.
HttpResult exchange(const HttpRequest& request, std::optional<HttpRequest>& handedOver) {
    const std::unique_ptr<Transfer> transfer =
        startLoopbackTransfer(*loopbackAddressOf(request.url), request, {}, [&](const HttpRequest& next) {
            handedOver = next;
            return std::make_unique<HandedOver>();
        });
    // The deadline turns an exchange that hangs into a failed test.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10); !transfer->poll();) {
        if (std::chrono::steady_clock::now() > until) {
            ADD_FAILURE() << "the exchange never ended";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return transfer->result();
}

TEST(LoopbackTransfer, AnswersArriveWholeOrSayWhyNot) {
    const std::string big(40'000, 'b');
    std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are hexadecimal: 2710 is 10,000, so four pieces make up the 40,000 bytes.
    for (int piece = 0; piece < 4; ++piece)
        chunked += concat("2710\r\n", big.substr(0, 10'000), "\r\n");
    chunked += "0\r\n\r\n";
    struct Case {
        std::string answer;
        std::size_t maxBytes;
        int status;
        HttpError error;
        std::string body;
    };
    // A failed exchange still reports what it learnt: an answer cut off after 3 of its 10 bytes
    // keeps those 3, and one over the limit keeps its status but no body. A 302 that names no
    // location is an ordinary failed status, and without a status line the status is 0.
    const std::vector<Case> cases = {
        {chunked, 1 << 20, 200, HttpError::None, big},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", 1 << 20, 200, HttpError::None, "abc"},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nuntil the end", 1 << 20, 200, HttpError::None, "until the end"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nabcde", 4, 200, HttpError::TooLarge, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", 1 << 20, 200, HttpError::Io, "abc"},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", 1 << 20, 404, HttpError::Status, "gone"},
        {"HTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", 1 << 20, 302, HttpError::Status, ""},
        {"nonsense\r\n\r\n", 1 << 20, 0, HttpError::Io, ""},
    };
    std::vector<std::string> answers;
    for (const Case& each : cases)
        answers.push_back(each.answer);
    CannedServer server(answers);
    for (const Case& each : cases) {
        std::optional<HttpRequest> handedOver;
        const HttpResult result = exchange({.url = server.url("/file"), .maxBytes = each.maxBytes}, handedOver);
        EXPECT_EQ(result.status, each.status) << each.answer;
        EXPECT_EQ(result.error, each.error) << each.answer;
        EXPECT_EQ(result.body, each.body) << each.answer;
        EXPECT_EQ(result.ok(), result.errorText.empty()) << each.answer;
        EXPECT_FALSE(handedOver);
    }
    const std::string& request = server.requests().front();
    EXPECT_TRUE(request.starts_with("GET /file HTTP/1.1\r\n")) << request;
    EXPECT_TRUE(contains(request, concat("Host: 127.0.0.1:", loopbackAddressOf(server.url(""))->port, "\r\n")))
        << request;
}

TEST(LoopbackTransfer, ARedirectionIsSentOnAsABrowserWouldUnlessItsProtocolIsRefused) {
    struct Case {
        int status;
        const char* location;
        const char* method;
        const char* url;     // where it is sent on, or nothing if it is refused
        const char* sentAs;  // the method that it is sent on with, without its body if that is another
    };
    // A 302 turns a POST into a GET and a 303 does so with a PUT, while a 307 keeps the method. A
    // relative location is resolved against the URL asked for: "other" from /folder/file gives
    // /folder/other, and "//example.com/moved" takes over its http.
    const Case cases[] = {
        {302, "/next?x=1", "POST", "/next?x=1", "GET"},
        {303, "other", "PUT", "/folder/other", "GET"},
        {307, "https://example.com/moved", "POST", "https://example.com/moved", "POST"},
        {301, "//example.com/moved", "GET", "http://example.com/moved", "GET"},
        {308, "ftp://127.0.0.1/file", "POST", nullptr, nullptr},
    };
    std::vector<std::string> answers;
    for (const Case& each : cases)
        answers.push_back(concat("HTTP/1.1 ", each.status, " Moved\r\nLocation: ", each.location, "\r\n\r\n"));
    CannedServer server(answers);
    for (const Case& each : cases) {
        std::optional<HttpRequest> handedOver;
        const HttpResult result =
            exchange({.url = server.url("/folder/file"), .method = each.method, .body = "sent"}, handedOver);
        if (!each.url) {
            EXPECT_FALSE(handedOver) << each.location;
            EXPECT_EQ(result.error, HttpError::Io) << each.location;
            continue;
        }
        ASSERT_TRUE(handedOver) << each.location;
        // The server's port is known only at run time, so an expected URL on it is given as a path
        // and completed here.
        const std::string url = each.url[0] == '/' ? server.url(each.url) : each.url;
        EXPECT_EQ(handedOver->url, url);
        EXPECT_EQ(handedOver->method, each.sentAs) << each.location;
        // The body follows the method: the 307 keeps POST and "sent", the 302 becomes a GET and
        // loses it. The GET sent on as a GET keeps its body too.
        EXPECT_EQ(handedOver->body, std::string_view(each.sentAs) == each.method ? "sent" : "") << each.location;
    }
    const std::string& posted = server.requests().front();
    EXPECT_TRUE(posted.starts_with("POST /folder/file HTTP/1.1\r\n")) << posted;
    EXPECT_TRUE(posted.ends_with("\r\n\r\nsent")) << posted;
}

}  // namespace
}  // namespace brannoc
