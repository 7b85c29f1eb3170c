#pragma once

// The base of everything that the server does for the game. A feature registers itself in its constructor.

#include "localserver/Server.h"
#include "localserver/storage/Documents.h"

namespace brannoc::localserver {

/// Wherever a handler is asked for, give a lambda or a method of the feature (`&Chests::unlock`).
class Feature {
public:
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

protected:
    explicit Feature(Server& server) : _server(server) {}
    ~Feature() = default;

    /// `TypedObject(const Request&)`. Its result is sent as `response`, said to have succeeded unless it says
    /// otherwise.
    template <typename Handler>
    Route& answer(std::string_view request, std::string_view response, Handler handler) {
        return _server.router().add(request, {std::string(response), bound(handler)});
    }

    /// `void(const Request&)`, for a request without an answer of its own. A Refusal is sent as a Rejection.
    template <typename Handler>
    Route& handle(std::string_view request, Handler handler) {
        return answer(request, "", [run = bound(handler)](const Request& received) {
            run(received);
            return TypedObject();
        });
    }

    template <typename... Args, typename Handler>
    void on(Hook<Args...>& hook, Handler handler) {
        hook.add(bound(handler));
    }

    /// `std::string(const Arguments&)`: an operator's command, named by the first word of `usage`.
    template <typename Handler>
    void command(std::string usage, std::string help, Handler handler) {
        _server.console().add(std::move(usage), std::move(help), bound(handler));
    }

    /// `WebResponse(const WebRequest&)`, for the paths that begin with `prefix`. It runs outside any transaction.
    template <typename Handler>
    void serve(std::string prefix, Handler handler) {
        _server.web().route(std::move(prefix), bound(handler));
    }

    /// Timers: each call is a transaction. They are not stored, so keep deadlines that outlast a restart in documents.
    template <typename Handler>
    TimerId after(Millis delay, Handler handler) {
        return _server.scheduler().after(delay, bound(handler));
    }
    template <typename Handler>
    TimerId every(Millis interval, Handler handler) {
        return _server.scheduler().every(interval, bound(handler));
    }
    void cancel(TimerId timer) { _server.scheduler().cancel(timer); }

    /// Does `work` the first time that this user sends this request with this id, and gives its result every time.
    /// The id stands for the parameters named in `keys`: a repeat that brings other values of them is refused as
    /// `RouteRefusal::RequestIdConflict`. If `work` throws, nothing is remembered.
    TypedObject once(const Request& request, std::string_view id, WireKeys keys,
                     const std::function<TypedObject()>& work);
    TypedObject once(const Request& request, std::string_view id, std::initializer_list<std::string_view> keys,
                     const std::function<TypedObject()>& work) {
        return once(request, id, WireKeys(keys.begin(), keys.size()), work);
    }

    /// Sends a response of the server's own accord, if the user is online.
    void send(UserId user, std::string_view response, const TypedObject& params) {
        sessions().send(user, response, params);
    }

    /// In a constructor, only features that stand earlier in the table exist.
    template <typename T>
    T& feature() const {
        return _server.feature<T>();
    }

    Server& server() const { return _server; }
    Millis now() const { return _server.now(); }
    const Value& data(std::string_view name) const { return _server.data(name); }
    const battle::GameConfig& config() const { return *_server.config(); }
    Database& db() const { return _server.db(); }
    Random& random() const { return _server.random(); }
    Hooks& hooks() const { return _server.hooks(); }
    Faults& faults() const { return _server.faults(); }
    Sessions& sessions() const { return _server.sessions(); }
    Rooms& rooms() const { return _server.rooms(); }

private:
    template <typename Callable>
    Callable bound(Callable callable) {
        return callable;
    }

    template <typename Signature, typename Self>
    auto bound(Signature Self::*method) {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    Server& _server;
};

}  // namespace brannoc::localserver
