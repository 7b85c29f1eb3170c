/*
 * Carries sessions over plain HTTP: a POST to the bare tunnel path opens a session and answers
 * with its token, and later POSTs that add the token hand in the client's bytes and return what
 * the server has waiting.
 */
#include "localserver/transport/Tunnel.h"

namespace brannoc::localserver {
namespace {

constexpr Millis ABANDONED_AFTER = 30 * SECOND_MS;
constexpr std::size_t TOKEN_DIGITS = 32;

}  // namespace

Tunnel::Tunnel(Server& server) : Feature(server) {
    serve(wire::TUNNEL_PATH, &Tunnel::exchange);
    every(SECOND_MS, &Tunnel::closeAbandoned);
}

WebResponse Tunnel::exchange(const WebRequest& request) {
    if (request.method != "POST")
        return {.status = WebResponse::BAD_REQUEST};
    if (request.path.empty()) {
        const std::string token = secureRandomHex(TOKEN_DIGITS);
        _passages[token] = {server().connect(request.peer), server().scheduler().now()};
        return {token};
    }
    // Drops the first character of the path, so that the rest can match a key of `_passages`.
    const auto found = _passages.find(request.path.substr(1));
    if (found == _passages.end())
        return {.status = WebResponse::GONE};

    Passage& passage = found->second;
    // An empty POST counts too, so a client with nothing to say keeps its session by asking again
    // within 30 seconds.
    passage.lastHeardAt = server().scheduler().now();
    server().receive(passage.session, request.body);
    const auto output = server().takeOutput(passage.session, wire::MAX_TUNNEL_BYTES);
    return output ? WebResponse{*output, "application/octet-stream"} : WebResponse{.status = WebResponse::GONE};
}

void Tunnel::closeAbandoned() {
    std::erase_if(_passages, [this](const auto& entry) {
        if (server().scheduler().now() - entry.second.lastHeardAt < ABANDONED_AFTER)
            return false;
        server().disconnect(entry.second.session);
        return true;
    });
}

}  // namespace brannoc::localserver
