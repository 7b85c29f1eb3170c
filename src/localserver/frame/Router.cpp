/*
 * Finds the route for a request's name and answers for it. dispatch() checks the route, the
 * account and the room in that order, then run() calls the handler inside a transaction and turns
 * what it returns or throws into a response. A route with no response name stays silent on
 * success, but its failures still go out as rejections.
 */
#include "localserver/frame/Router.h"

#include "localserver/Server.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Outcome.h"
#include "protocol/Rooms.h"
#include "protocol/Routing.h"

namespace brannoc::localserver {

TypedObject failure(std::string_view code) {
    return outcomeFields({.success = false, .messageId = std::string(code), .reasonCode = std::string(code)});
}

Route& Route::echo(StringArray keys) {
    _echoed = std::move(keys);
    return *this;
}

Route& Route::beforeSignIn() {
    _needsAccount = false;
    return *this;
}

// Gives back the stored route, so that echo() and beforeSignIn() can be chained on it.
Route& Router::add(std::string_view request, Route route) {
    const auto [entry, isNew] = _routes.emplace(request, std::move(route));
    if (!isNew)
        throw std::logic_error("Two handlers for " + entry->first);
    return entry->second;
}

void Router::dispatch(const Request& request) {
    const auto found = _routes.find(request.name);
    if (found == _routes.end())
        return reject(request, wireName(RouteRefusal::UnknownRequest));
    // User 0 stands for a connection that has not proven an account.
    if (found->second._needsAccount && !request.user)
        return reject(request, wireName(RouteRefusal::AuthRequired));
    if (!request.room.empty()) {
        const Room* room = _server.rooms().find(request.room);
        if (!room)
            return reject(request, wireName(RoomRefusal::NotFound));
        if (!room->contains(request.user))
            return reject(request, wireName(RoomRefusal::Required));
    }
    run(found->second, request);
}

StringArray Router::requests() const {
    StringArray names;
    for (const auto& [name, route] : _routes)
        names.push_back(name);
    return names;
}

void Router::run(const Route& route, const Request& request) {
    const Millis startedAt = _server.scheduler().now();
    TypedObject answer;
    try {
        // Postponed is no std::exception, so it passes the catches below: no answer goes out, and
        // the request can run again.
        _server.transact([&] { answer = route._handler(request); });
    } catch (const Rejection& rejection) {
        // Rejection derives from Refusal, so its catch must come first. It is sent as a rejection
        // even when the route has a response name.
        return reject(request, rejection.what(), rejection.details);
    } catch (const Refusal& refusal) {
        if (route._response.empty())
            return reject(request, refusal.what(), refusal.details);
        answer = failure(refusal.what()).merge(refusal.details);
    } catch (const std::exception& error) {
        // The error itself goes to reportError(), while the client gets a fixed text.
        _server.reportError(request.name, error);
        if (route._response.empty())
            return reject(request, wireName(RouteRefusal::ServerError));
        answer = outcomeFields({.success = false,
                                .messageId = SERVER_FAULT_TEXT,
                                .reasonCode = std::string(wireName(RouteRefusal::ServerError))});
    }
    if (route._response.empty())
        return;

    putSuccessUnlessSaid(answer);
    for (const std::string& key : route._echoed) {
        // A key that the answer already has wins: with 3 in the request and 5 in the answer, 5 is
        // sent.
        if (request.params.has(key) && !answer.has(key))
            answer.put(key, request.params[key]);
    }
    // The scheduler's time never goes back, so the difference is not negative.
    if (const TypedValue* id = findRequestTiming(request.params))
        putAnswerTiming(answer, *id, _server.scheduler().now() - startedAt);
    _server.sessions().respond(request.session, route._response, answer);
}

void Router::reject(const Request& request, std::string_view reason, TypedObject details) {
    putRequestRefusal(details, {.request = request.name, .reason = std::string(reason), .roomName = request.room});
    _server.sessions().respond(request.session, CMD_REQUEST_REJECTED, details);
}

}  // namespace brannoc::localserver
