#pragma once

// Finds the handler of a request, runs it in a transaction, and answers.

#include <functional>
#include <map>

#include "localserver/frame/Request.h"
#include "protocol/WireKeys.h"

namespace brannoc::localserver {

class Server;

class Route {
public:
    using Handler = std::function<TypedObject(const Request&)>;

    Route(std::string response, Handler handler) : _response(std::move(response)), _handler(std::move(handler)) {}

    /// Copies these keys from the request into every answer that lacks them, refusals included.
    Route& echo(StringArray keys);
    Route& echo(WireKeys keys) { return echo(StringArray(keys.begin(), keys.end())); }
    /// Lets a connection ask before it has proven an account.
    Route& beforeSignIn();

private:
    friend class Router;

    std::string _response;  // empty: no answer
    Handler _handler;
    StringArray _echoed;
    bool _needsAccount = true;
};

class Router {
public:
    explicit Router(Server& server) : _server(server) {}

    Route& add(std::string_view request, Route route);
    void dispatch(const Request& request);
    StringArray requests() const;

private:
    void run(const Route& route, const Request& request);
    void reject(const Request& request, std::string_view reason, TypedObject details = {});

    Server& _server;
    std::map<std::string, Route, std::less<>> _routes;
};

}  // namespace brannoc::localserver
