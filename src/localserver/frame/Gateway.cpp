#include "localserver/frame/Gateway.h"

#include "localserver/Server.h"
#include "protocol/Login.h"
#include "protocol/Rooms.h"
#include "protocol/ZoneLogin.h"

#include <memory>

namespace brannoc::localserver {
namespace {

using wire::Kind;

}  // namespace

Gateway::Gateway(Server& server) : _server(server) {
    server.rooms().create(VAL_LOBBY_ROOM_NAME, "default");
    server.faults().declare("silent", "Connections stay open, but nothing is read or sent until this is off.");
    server.faults().declare("full", "Logins are refused: the server is full.");
    server.faults().declare("lobby-full", "Nobody can join the lobby.");
}

void Gateway::pump(Session& session) {
    const int share = _server.options().messagesPerTurn;
    try {
        for (int handled = 0; !session.closed && !isSilent() && !session.postponed && (share <= 0 || handled < share);
             ++handled) {
            auto message = session.input.next();
            if (!message) {
                if (!session.input.waiting())
                    session.frameBegunAt.reset();
                else if (!session.frameBegunAt)
                    session.frameBegunAt = _server.scheduler().now();
                break;
            }
            session.frameBegunAt.reset();
            handle(session, std::move(*message));
        }
    } catch (const wire::Error& error) {
        _server.sessions().close(session, std::string("bad frame: ") + error.what());
    }
}

void Gateway::request(Session& session, wire::Message message) {
    const TypedObject& body = message.body;
    try {
        const Hashes::Request slowWork(_server.hashes(), session.prepared);
        _server.router().dispatch({session, session.user, body.getString(wire::NAME), body.getString(wire::ROOM),
                                   body.getObject(wire::PARAMS)});
    } catch (Postponed& postponed) {
        // The request has undone what it did, and runs again once the work is done.
        session.postponed = std::move(message);
        _server.hashes().workers()->run(std::move(postponed.work),
                                        [this, id = session.id, key = std::move(postponed.key)](std::string result) {
                                            resume(id, key, std::move(result));
                                        });
        return;
    }
    session.prepared.clear();
}

void Gateway::resume(SessionId id, const std::string& key, std::string result) {
    Session* session = _server.sessions().find(id);
    if (!session || session->closed || !session->postponed)
        return;
    session->prepared[key] = std::move(result);
    wire::Message message = std::move(*session->postponed);
    session->postponed.reset();
    request(*session, std::move(message));
    pump(*session);
}

bool Gateway::isSilent() const {
    return _server.faults().isOn("silent");
}

void Gateway::handle(Session& session, wire::Message message) {
    const TypedObject& body = message.body;
    if (!session.loggedIn && message.kind != Kind::Login && message.kind <= Kind::Ping) {
        // A client may report an error before it has logged in.
        return;
    }
    switch (message.kind) {
        case Kind::Login: return _server.attempt("login", [&] { logIn(session, body); });
        case Kind::Request: return request(session, std::move(message));
        case Kind::Join: return _server.attempt("join", [&] { join(session, body); });
        case Kind::SetVariables:
            return _server.attempt("variables", [&] { setVariables(session, body.getObject(wire::VARIABLES)); });
        case Kind::AnswerInvitation:
            return _server.attempt("invitation", [&] {
                const bool accepted = body.getInt(wire::CODE, wire::INVITATION_REFUSED) == wire::INVITATION_ACCEPTED;
                _server.invitations().answer(body.getInt(wire::ID), session.user, accepted,
                                             body.getObject(wire::PARAMS));
            });
        case Kind::Ping: return _server.sessions().notify(session, Kind::Pong, {{wire::ID, body.getLong(wire::ID)}});
        default: throw wire::Error("not a client's message");
    }
}

void Gateway::logIn(Session& session, const TypedObject& body) {
    const auto refuse = [&](int code, std::string_view reason) {
        _server.sessions().notify(session, Kind::LoginRefused, {{wire::CODE, code}, {wire::REASON, reason}});
    };
    if (session.loggedIn)
        return refuse(LOGIN_ERROR_ALREADY_LOGGED_IN, "Already logged in");
    if (body.getString(wire::ZONE) != wire::DEFAULT_ZONE)
        return refuse(LOGIN_ERROR_UNKNOWN_ZONE, "There is no such zone");
    if (_server.faults().isOn("full"))
        return refuse(LOGIN_ERROR_SERVER_FULL, "The server is full");

    session.name = body.getString(wire::NAME);
    if (session.name.empty())
        session.name = "Guest#" + std::to_string(session.id);
    session.host = body.getString(wire::HOST, "127.0.0.1");
    session.login = std::make_shared<const ZoneLoginRequest>(readZoneLoginRequest(body.getObject(wire::PARAMS)));
    LoginAnswer record;
    _server.hooks().loginAnswer(session, record);
    TypedObject answer = loginAnswerFields(record);
    _server.hooks().loginAnswerWritten(session, answer);
    session.loggedIn = true;
    _server.sessions().notify(session, Kind::LoggedIn,
                              {{wire::ID, session.id},
                               {wire::NAME, session.name},
                               {wire::ROOMS, _server.rooms().describeAll()},
                               {wire::PARAMS, std::move(answer)}});
}

void Gateway::join(Session& session, const TypedObject& body) {
    const auto refuse = [&](std::string_view reason) {
        _server.sessions().notify(session, Kind::JoinRefused, {{wire::REASON, reason}});
    };
    if (!session.user)
        return refuse("Sign in before joining a room");
    if (body.getString(wire::NAME) != VAL_LOBBY_ROOM_NAME)
        return refuse("Only the server seats players in that room");
    if (_server.faults().isOn("lobby-full"))
        return refuse("Room Lobby is full");

    _server.rooms().leave(session.user, body.getString(wire::LEAVE));
    _server.rooms().join(session.user, VAL_LOBBY_ROOM_NAME);
}

void Gateway::setVariables(Session& session, const TypedObject& variables) {
    // The other variables are the server's to set.
    const std::optional<bool> ready = readMatchmakingReadiness(variables);
    if (!session.user || !ready)
        return;
    const TypedObject allowed = matchmakingReadinessVariables(*ready);
    _server.sessions().setVariables(session.user, allowed);
    _server.hooks().variablesSet(session.user, allowed);
}

}  // namespace brannoc::localserver
