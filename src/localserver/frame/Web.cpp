/*
 * Answers a web request with the handler whose registered prefix starts its path, and builds the
 * links under which a client reaches the server.
 */
#include "localserver/frame/Web.h"

#include "localserver/frame/Sessions.h"
#include "platform/net/Http.h"

namespace brannoc::localserver {

WebResponse Web::serve(WebRequest request) const {
    request.path = request.path.substr(0, request.path.find('?'));
    // The map sorts its prefixes in descending order, so with /a and /a/b registered, /a/b/c meets
    // /a/b first.
    for (const auto& [prefix, handler] : _routes) {
        if (!request.path.starts_with(prefix))
            continue;
        request.path.erase(0, prefix.size());
        return handler(request);
    }
    return {.status = WebResponse::NOT_FOUND};
}

std::string Web::httpsUrl(const Session& session, std::string_view path) const {
    return makeUrl("https", session.host, _httpsPort, path);
}

std::string Web::httpUrl(const Session& session, std::string_view path) const {
    return makeUrl("http", session.host, _httpPort, path);
}

void Web::setPorts(int httpPort, int httpsPort) {
    _httpPort = httpPort;
    _httpsPort = httpsPort;
}

}  // namespace brannoc::localserver
