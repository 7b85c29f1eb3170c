#pragma once

// What the server answers over HTTP and HTTPS.

#include <functional>
#include <map>
#include <string>

namespace brannoc::localserver {

struct Session;

struct WebRequest {
    std::string method;
    std::string path;  // for a handler: what follows its prefix, without the query
    std::string body;
    std::string peer = {};  // the client's network address
};

struct WebResponse {
    static constexpr int BAD_REQUEST = 400;
    static constexpr int NOT_FOUND = 404;
    static constexpr int GONE = 410;
    static constexpr int SERVER_ERROR = 500;

    std::string body = {};
    std::string contentType = "text/plain";
    int status = 200;
};

class Web {
public:
    using Handler = std::function<WebResponse(const WebRequest&)>;

    /// The longest prefix wins.
    void route(std::string prefix, Handler handler) { _routes[std::move(prefix)] = std::move(handler); }
    WebResponse serve(WebRequest request) const;

    /// The address under which this client can fetch the path.
    std::string httpsUrl(const Session& session, std::string_view path) const;
    std::string httpUrl(const Session& session, std::string_view path) const;
    void setPorts(int httpPort, int httpsPort);

private:
    std::map<std::string, Handler, std::greater<>> _routes;
    int _httpPort = 8080;
    int _httpsPort = 8443;
};

}  // namespace brannoc::localserver
