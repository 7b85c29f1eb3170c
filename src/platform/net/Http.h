#pragma once

// An HTTP request and what came of it.

#include <cstddef>
#include <string>
#include <string_view>

namespace brannoc {

struct HttpRequest {
    std::string url;  // http or https; any other scheme fails
    std::string method = "GET";
    std::string body = {};
    std::size_t maxBytes = 8 << 20;  // of the answer's body
    int timeoutMs = 30'000;          // for the whole exchange
    int idleTimeoutMs = 0;           // without a new byte; 0 for no such limit
};

enum class HttpError {
    None,
    Io,        // no connection, a broken one, or an address that cannot be fetched
    Status,    // the answer's status is not 2xx
    Security,  // the certificate is not trusted
    TooLarge,
    Timeout,
};

struct HttpResult {
    bool ok() const { return error == HttpError::None; }

    int status = 0;    // 0 until one arrives
    std::string body;  // as much as has arrived
    HttpError error = HttpError::None;
    std::string errorText;
};

/// A host as an address writes it: an IPv6 address in brackets.
std::string urlHost(std::string_view host);
std::string makeUrl(std::string_view scheme, std::string_view host, int port, std::string_view path);

}  // namespace brannoc
