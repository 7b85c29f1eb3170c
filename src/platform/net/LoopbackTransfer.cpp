/*
 * Runs one HTTP/1.1 exchange with a loopback server without blocking, on an io_context that is
 * advanced from poll(). loopbackAddressOf() decides whether a URL qualifies and splits it. The
 * exchange then goes through connect(), the TLS handshake if it is secure, send(), readHeader()
 * and readBody() to finish(), each step being started by the completion handler of the one before.
 * A failure at any of them goes through fail(), which ends the exchange and closes the socket. A
 * redirection instead puts another transfer in its place, to which poll() and result() are then
 * forwarded.
 */
#include "platform/net/LoopbackTransfer.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdlib>
#include <vector>

#include "platform/core/Text.h"
#include "platform/net/HostAndPort.h"

namespace brannoc {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Elsewhere = std::function<std::unique_ptr<Transfer>(const HttpRequest&)>;

constexpr std::size_t READ_CHUNK_BYTES = 16 << 10;
constexpr std::size_t MAX_HEADER_BYTES = 64 << 10;
constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;
constexpr int HTTP_1_1 = 11;

// Bytes above 0x7f fail whether char is signed (they are negative) or not (they are too large).
// Spaces and line breaks fail too, so none gets from a URL into the request line.
bool isVisibleAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char each) { return each > ' ' && each < '\x7f'; });
}

bool isLocalhost(std::string_view host) {
    return toLower(std::string(host)) == "localhost";
}

bool isLoopbackHost(const std::string& host) {
    ErrorCode error;
    const asio::ip::address address = asio::ip::make_address(host, error);
    return isLocalhost(host) || (!error && address.is_loopback());
}

/// The scheme that `url` begins with, before its colon, or nothing for a URL relative to another.
std::optional<std::string> schemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    // A colon behind the first '/', '?' or '#' belongs to the path or query: in "a/b:c" it is at
    // 3, behind the slash at 1, so there is no scheme. Without such a character find_first_of
    // gives npos, which no colon exceeds.
    if (colon == 0 || colon == std::string_view::npos || colon > url.find_first_of("/?#"))
        return std::nullopt;
    // isalnum is undefined for negative values, hence the cast.
    const auto allowed = [](char each) {
        return std::isalnum(static_cast<unsigned char>(each)) || each == '+' || each == '-' || each == '.';
    };
    if (!std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), allowed))
        return std::nullopt;
    return toLower(std::string(url.substr(0, colon)));
}

/// Where a redirection's Location leads from `from`.
std::string resolveLocation(std::string_view location, const LoopbackAddress& from) {
    const std::string scheme = from.secure ? "https" : "http";
    if (location.starts_with("//"))
        return concat(scheme, ":", location);
    if (schemeOf(location))
        return std::string(location);
    const std::string origin = makeUrl(scheme, from.host, from.port, "");
    if (location.starts_with('/'))
        return concat(origin, location);
    // The query goes first, since it may contain slashes itself. From "/a/b?x=/y" the path is
    // "/a/b", its folder "/a/", and the location "c" leads to "/a/c".
    const std::string path = from.target.substr(0, from.target.find('?'));
    return concat(origin, path.substr(0, path.rfind('/') + 1), location);
}

// Other 3xx statuses, such as 304, are read like ordinary answers and end in finish() as
// HttpError::Status.
bool isRedirection(unsigned status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The completion handlers hold `this`, so the object must stay where it was made until it is
// destroyed. One operation is in flight at a time, and its handler starts the next before
// returning, which keeps the io_context from running out of work and stopping.
class LoopbackTransfer final : public Transfer {
public:
    LoopbackTransfer(LoopbackAddress address, HttpRequest request, const PinnedCertificate& pinned, Elsewhere elsewhere)
        : _address(std::move(address)), _request(std::move(request)), _elsewhere(std::move(elsewhere)) {
        _parser.body_limit(_request.maxBytes);
        _parser.header_limit(MAX_HEADER_BYTES);
        // The answer to a HEAD may announce a length but carries no body; the parser would
        // otherwise wait for one.
        _parser.skip(_request.method == "HEAD");
        // fail() has then already set _ended, so the first poll() of the caller reports the end
        // and result() has the reason.
        if (_address.secure && !startTls(pinned))
            return;
        // This has to come before the first poll: an io_context polled without any work stops, and
        // would not run again without a restart.
        connect();
        // Started now, rather than at its first poll a frame later, it is on its way by then: the first turn connects,
        // the second sends the request once the connection is up.
        LoopbackTransfer::poll();
        LoopbackTransfer::poll();
    }

    ~LoopbackTransfer() override { close(); }

    // The turn that meets a redirection still returns false, because redirect() leaves _ended
    // unset; from the next one on, the new transfer answers.
    bool poll() override {
        if (_handedOver)
            return _handedOver->poll();
        if (!_ended)
            _io.poll();
        return _ended;
    }

    // After a redirection the caller sees the new transfer's result, and the redirecting status
    // stored in _result is no longer visible. A reference taken before that would still refer to
    // the old result.
    HttpResult& result() override { return _handedOver ? _handedOver->result() : _result; }

private:
    /// Trusts the pinned certificate alone for its host, whose name is then not checked, for the names in it add
    /// nothing and a server cannot know all the names under which it is reached; any other host by the system's
    /// authorities, of which only the one issuer is read from their folder, and by its name.
    bool startTls(const PinnedCertificate& pinned) {
        _tls.emplace(ssl::context::tls_client);
        _tls->set_verify_mode(ssl::verify_peer);
        // A trusted certificate need not be its own issuer: it ends the chain where it is found.
        X509_STORE_set_flags(SSL_CTX_get_cert_store(_tls->native_handle()), X509_V_FLAG_PARTIAL_CHAIN);
        const bool isPinned = !pinned.file.empty() && pinned.host == _address.host;
        ErrorCode error;
        if (isPinned) {
            _tls->load_verify_file(pinned.file, error);
        } else {
            const char* const folder = std::getenv(X509_get_default_cert_dir_env());
            _tls->add_verify_path(folder ? folder : X509_get_default_cert_dir(), error);
        }
        // _secure does not exist yet, so the close() within fail() acts on the unconnected _plain,
        // which does no harm.
        if (error) {
            fail(HttpError::Security, concat("The trusted certificates cannot be read: ", error.message()));
            return false;
        }
        // An SSL session copies the verify mode from its context when it is created, so the
        // context has to be set up before this.
        _secure.emplace(_io, *_tls);
        SSL* const session = _secure->native_handle();
        ErrorCode notAnAddress;
        asio::ip::make_address(_address.host, notAnAddress);
        // The server name extension carries host names, not IP addresses. It is sent to a pinned
        // host as well, hence before the return below.
        if (notAnAddress)
            SSL_set_tlsext_host_name(session, _address.host.c_str());
        if (isPinned)
            return true;
        // Sets what the handshake compares with the certificate: a host name with its names, an
        // address with its IP entries. A mismatch then makes the handshake fail.
        const bool named = notAnAddress
                               ? SSL_set1_host(session, _address.host.c_str()) == 1
                               : X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), _address.host.c_str()) == 1;
        if (!named)
            fail(HttpError::Security, "The server's name cannot be checked");
        return named;
    }

    // The TLS stream owns a TCP stream of its own, so a secure exchange connects and closes that
    // one and leaves _plain unused.
    beast::tcp_stream& tcpStream() { return _secure ? _secure->next_layer() : _plain; }

    // The two streams have different types, so `step` must be a generic lambda, which is
    // instantiated for both.
    template <typename Step>
    void withStream(Step step) {
        if (_secure) {
            step(*_secure);
        } else {
            step(_plain);
        }
    }

    void connect() {
        std::vector<tcp::endpoint> endpoints;
        // Nothing is lost in the cast for an address from loopbackAddressOf(), whose port is
        // between 1 and 65535.
        const auto port = static_cast<unsigned short>(_address.port);
        if (isLocalhost(_address.host)) {
            endpoints = {tcp::endpoint(asio::ip::address_v4::loopback(), port),
                         tcp::endpoint(asio::ip::address_v6::loopback(), port)};
        } else {
            endpoints = {tcp::endpoint(asio::ip::make_address(_address.host), port)};
        }
        tcpStream().async_connect(endpoints, [this](ErrorCode error, const tcp::endpoint&) {
            if (error)
                return fail(HttpError::Io, concat("Could not connect to the server: ", error.message()));
            if (!_secure)
                return send();
            _secure->async_handshake(ssl::stream_base::client, [this](ErrorCode refused) {
                if (!refused)
                    return send();
                // A failed handshake may have other causes than the certificate, such as a
                // connection that breaks. The verify result tells them apart: it stays X509_V_OK
                // unless the verification itself failed.
                const long verified = SSL_get_verify_result(_secure->native_handle());
                if (verified != X509_V_OK) {
                    return fail(HttpError::Security, concat("The server's certificate is not trusted: ",
                                                            X509_verify_cert_error_string(verified)));
                }
                fail(HttpError::Io, concat("The secure connection failed: ", refused.message()));
            });
        });
    }

    void send() {
        _outgoing.method_string(_request.method);
        _outgoing.target(_address.target);
        _outgoing.version(HTTP_1_1);
        // The Host header leaves out the scheme's own port: "::1" at 443 over TLS gives "[::1]",
        // at 8443 "[::1]:8443".
        const bool usualPort = _address.port == (_address.secure ? HTTPS_PORT : HTTP_PORT);
        _outgoing.set(http::field::host,
                      usualPort ? urlHost(_address.host) : concat(urlHost(_address.host), ":", _address.port));
        _outgoing.set(http::field::accept, "*/*");
        // There is one request to a connection, so the server is told not to keep it open.
        _outgoing.set(http::field::connection, "close");
        if (_request.method != "GET") {
            _outgoing.set(http::field::content_type, "application/octet-stream");
            _outgoing.body() = _request.body;
            // Comes after the body is set, because the length header is derived from it.
            _outgoing.prepare_payload();
        }
        withStream([this](auto& stream) {
            // The write refers to _outgoing until it completes, which is why the message is a
            // member and not a local.
            http::async_write(stream, _outgoing, [this](ErrorCode error, std::size_t) {
                if (error)
                    return fail(HttpError::Io, concat("Could not send the request: ", error.message()));
                readHeader();
            });
        });
    }

    void readHeader() {
        withStream([this](auto& stream) {
            // This may read past the header. The surplus stays in _buffer, so the body has to be
            // read with the same buffer and parser.
            http::async_read_header(stream, _buffer, _parser, [this](ErrorCode error, std::size_t) {
                // Taken before the error is looked at, so that a status that has arrived is kept
                // even if the read failed. Until the header is complete the status stays 0.
                if (_parser.is_header_done())
                    _result.status = static_cast<int>(_parser.get().result_int());
                if (error)
                    return failReading(error);
                const auto location = _parser.get().find(http::field::location);
                // A redirecting status without a Location falls through to readBody() and ends as
                // HttpError::Status.
                if (isRedirection(_parser.get().result_int()) && location != _parser.get().end())
                    return redirect({location->value().data(), location->value().size()});
                readBody();
            });
        });
    }

    // Reads the body one chunk at a time, starting itself again from the completion handler until
    // the parser is done. That may be so at once, for an empty body or a HEAD.
    void readBody() {
        if (_parser.is_done())
            return finish();
        // The parser moves this pointer and lowers this size as it fills the chunk, so both are
        // set anew for each read.
        _parser.get().body().data = _chunk.data();
        _parser.get().body().size = _chunk.size();
        withStream([this](auto& stream) {
            http::async_read(stream, _buffer, _parser, [this](ErrorCode error, std::size_t) {
                // The size is now the room left: of 16384 bytes with 16000 left, 384 have arrived.
                // They are appended before the error check, so that a broken answer keeps what
                // came.
                _result.body.append(_chunk.data(), _chunk.size() - _parser.get().body().size);
                // need_buffer only says that the chunk is full and more is to come.
                if (error && error != http::error::need_buffer)
                    return failReading(error);
                readBody();
            });
        });
    }

    /// Sends the request again where it is sent, as a browser would: after a 303, or a 301 or 302 to a POST, as a GET
    /// without the body. A secure exchange is redirected only to another one.
    void redirect(std::string_view location) {
        // The copy keeps the limits and time-outs of the first request.
        HttpRequest next = _request;
        next.url = resolveLocation(location, _address);
        const std::optional<std::string> scheme = schemeOf(next.url);
        const bool allowed = scheme == "https" || (scheme == "http" && !_address.secure);
        if (!allowed)
            return fail(HttpError::Io, "The server redirected the request to a protocol that is refused");
        const unsigned status = _parser.get().result_int();
        // A 307 or 308 repeats the method and the body, and so does a 301 or 302 to a method other
        // than POST.
        if (status == 303 || ((status == 301 || status == 302) && _request.method == "POST")) {
            next.method = "GET";
            next.body.clear();
        }
        close();
        _handedOver = _elsewhere(next);
    }

    // The body is kept for a status outside 2xx too, so the caller can read what the server said.
    // The division drops the last two digits: 204 gives 2, 304 gives 3.
    void finish() {
        _ended = true;
        if (_result.status / 100 != 2) {
            _result.error = HttpError::Status;
            _result.errorText = concat("HTTP ", _result.status);
        }
        close();
    }

    // The parser reports body_limit when the body exceeds the request's maxBytes. A header beyond
    // MAX_HEADER_BYTES counts as a broken answer instead.
    void failReading(ErrorCode error) {
        if (error == http::error::body_limit)
            return fail(HttpError::TooLarge, "The answer is too large");
        fail(HttpError::Io, concat("The answer broke off: ", error.message()));
    }

    // Status and body stay as far as they have arrived. Setting _ended also stops poll() from
    // running the io_context again.
    void fail(HttpError error, std::string text) {
        _ended = true;
        _result.error = error;
        _result.errorText = std::move(text);
        close();
    }

    // Closes the TCP socket directly, without TLS's closing exchange, so nothing has to be waited
    // for. It may run more than once, as it does when the destructor follows finish(); errors are
    // of no interest by then.
    void close() {
        ErrorCode ignored;
        tcpStream().socket().close(ignored);
    }

    LoopbackAddress _address;
    HttpRequest _request;
    Elsewhere _elsewhere;
    // Declared before the streams, which need it, and so destroyed after them. Handlers still
    // pending are then discarded without being run.
    asio::io_context _io;
    std::optional<ssl::context> _tls;
    beast::tcp_stream _plain{_io};
    std::optional<ssl::stream<beast::tcp_stream>> _secure;
    http::request<http::string_body> _outgoing;
    beast::flat_buffer _buffer;
    http::response_parser<http::buffer_body> _parser;
    std::array<char, READ_CHUNK_BYTES> _chunk{};
    bool _ended = false;
    std::unique_ptr<Transfer> _handedOver;
};

}  // namespace

std::optional<LoopbackAddress> loopbackAddressOf(const std::string& url) {
    const std::optional<std::string> scheme = schemeOf(url);
    if (!isVisibleAscii(url) || (scheme != "http" && scheme != "https") || url.compare(scheme->size(), 3, "://") != 0)
        return std::nullopt;
    const std::size_t from = scheme->size() + 3;
    const std::size_t to = std::min(url.find_first_of("/?#", from), url.size());
    const std::string_view authority = std::string_view(url).substr(from, to - from);
    const std::optional<HostAndPort> server = parseHostAndPort(authority);
    // An IPv6 address is written in brackets in a URL.
    if (!server || !isLoopbackHost(server->host) || (contains(server->host, ":") && !authority.starts_with('[')))
        return std::nullopt;
    std::string target = url.substr(to);
    target.erase(std::min(target.find('#'), target.size()));
    if (!target.starts_with('/'))
        target.insert(0, "/");
    const bool secure = scheme == "https";
    return LoopbackAddress{.secure = secure,
                           .host = server->host,
                           .port = server->port.value_or(secure ? HTTPS_PORT : HTTP_PORT),
                           .target = std::move(target)};
}

// Connecting has begun when this returns. A failure to start shows as a transfer that has already
// ended, not as null.
std::unique_ptr<Transfer> startLoopbackTransfer(const LoopbackAddress& address, const HttpRequest& request,
                                                const PinnedCertificate& pinned, Elsewhere elsewhere) {
    return std::make_unique<LoopbackTransfer>(address, request, pinned, std::move(elsewhere));
}

}  // namespace brannoc
