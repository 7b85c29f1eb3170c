/*
 * Holds connections by session id, with a second map from user to session. Each message is encoded
 * at once and held in one list, in order, until release() adds it to its session's output; before
 * that, discardResponses() can drop the responses and leave the notifications. A closed session
 * stays in the map until erase(), so its last frames can still reach its output.
 */
#include "localserver/frame/Sessions.h"

#include <utility>

#include "localserver/Server.h"
#include "protocol/Routing.h"

namespace brannoc::localserver {

Session* Sessions::of(UserId user) {
    const auto found = _byUser.find(user);
    return found == _byUser.end() ? nullptr : find(found->second);
}

std::vector<UserId> Sessions::onlineUsers() const {
    std::vector<UserId> users;
    for (const auto& [user, session] : _byUser)
        users.push_back(user);
    return users;
}

void Sessions::send(UserId user, std::string_view name, const TypedObject& params) {
    if (Session* session = of(user))
        respond(*session, name, params);
}

void Sessions::respond(Session& session, std::string_view name, const TypedObject& params) {
    if (session.closed || _server.faults().takeDrop(name))
        return;
    Outgoing response{session.id, wire::encodeFrame(wire::Kind::Response, {{wire::NAME, name}, {wire::PARAMS, params}}),
                      true};
    if (const Millis delay = _server.faults().takeDelay(name)) {
        // A delayed response joins the list only when its timer fires, so discardResponses() does
        // not reach it before then.
        _server.scheduler().after(delay, [this, response] { _held.push_back(response); });
    } else {
        _held.push_back(std::move(response));
    }
}

void Sessions::setVariables(UserId user, const TypedObject& variables) {
    Session* session = of(user);
    if (!session)
        return;
    TypedObject changed;
    for (const auto& [name, value] : variables) {
        // Unchanged values are left out: setting a to 1 and b to 2 where both are 1 tells the
        // client of b alone.
        if (session->variables[name] != value)
            changed.put(name, value);
    }
    if (changed.empty())
        return;
    session->variables.merge(changed);
    notify(*session, wire::Kind::Variables, {{wire::VARIABLES, changed}});
}

void Sessions::signIn(Session& session, UserId user, std::string name) {
    if (session.user == user)
        return;
    // A session keeps its account until it closes, so it cannot change to another one.
    require(!session.user, RouteRefusal::AlreadySignedIn);
    // The older session must go first: close() erases the user's entry in the user map, which
    // would otherwise be the new session's.
    if (Session* older = of(user))
        close(*older, "signed in elsewhere");
    session.user = user;
    session.renamingUser = 0;
    session.name = std::move(name);
    _byUser[user] = session.id;
    _server.hooks().signedIn(user);
}

void Sessions::close(Session& session, std::string_view reason) {
    if (session.closed)
        return;
    // Queued before the session is marked, as notify() ignores a closed one.
    notify(session, wire::Kind::Goodbye, {{wire::REASON, reason}});
    session.closed = true;
    // The user is taken off the session and out of the map first, so of() no longer finds them
    // while the rooms are left and the signedOut listeners run. A session without an account skips
    // all this.
    if (const UserId user = std::exchange(session.user, 0)) {
        _byUser.erase(user);
        _server.rooms().leaveAll(user);
        _server.attempt("sign-out", [&] { _server.hooks().signedOut(user); });
    }
}

Session& Sessions::open(std::string address) {
    Session& session = _sessions[++_lastId];
    session.id = _lastId;
    session.address = std::move(address);
    session.openedAt = session.heardAt = _server.scheduler().now();
    return session;
}

Session* Sessions::find(SessionId id) {
    const auto found = _sessions.find(id);
    return found == _sessions.end() ? nullptr : &found->second;
}

std::vector<Session*> Sessions::all() {
    std::vector<Session*> open;
    for (auto& [id, session] : _sessions) {
        if (!session.closed)
            open.push_back(&session);
    }
    return open;
}

void Sessions::erase(SessionId id) {
    // Closing first makes the user leave the rooms and sign out. Frames still held for the session
    // then find none, and release() skips them.
    if (Session* session = find(id))
        close(*session, "disconnected");
    _sessions.erase(id);
}

void Sessions::notify(Session& session, wire::Kind kind, const TypedObject& body) {
    if (!session.closed)
        _held.push_back({session.id, wire::encodeFrame(kind, body), false});
}

void Sessions::notifyAll(wire::Kind kind, const TypedObject& body) {
    for (Session* session : all()) {
        if (session->loggedIn)
            notify(*session, kind, body);
    }
}

void Sessions::discardResponses() {
    std::erase_if(_held, [](const Outgoing& outgoing) { return outgoing.isResponse; });
}

void Sessions::release() {
    // The list is swapped for an empty one before the loop, so each frame is handed over once.
    for (const Outgoing& outgoing : std::exchange(_held, {})) {
        if (Session* session = find(outgoing.session))
            session->output += outgoing.frame;
    }
}

}  // namespace brannoc::localserver
