#include "localserver/transport/ScriptedClient.h"

#include <algorithm>

#include "platform/core/Digest.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/AnswerKeys.h"
#include "protocol/Common.h"
#include "protocol/Matchmaking.h"
#include "protocol/Rooms.h"

namespace brannoc::localserver {

using wire::Kind;

ScriptedClient::ScriptedClient(Server& server, std::string address)
    : _server(server), _session(server.connect(std::move(address))) {
    sendMessage(Kind::Login, {{wire::ZONE, wire::DEFAULT_ZONE}});
    _loginAnswer = takeMessage(Kind::LoggedIn).value_or(TypedObject()).getObject(wire::PARAMS);
}

TypedObject ScriptedClient::signUp(const std::string& name, std::string_view password) {
    return prove(REQ_USER_SIGNUP, CMD_CREATE_USER, name, password);
}

TypedObject ScriptedClient::signIn(const std::string& name, std::string_view password) {
    return prove(REQ_VALIDATE_CREDENTIALS, CMD_VALIDATE_CREDENTIALS, name, password);
}

bool ScriptedClient::isConnected() {
    read();
    return _connected;
}

void ScriptedClient::send(std::string_view request, const TypedObject& params, std::string_view room) {
    sendMessage(Kind::Request, {{wire::NAME, request}, {wire::ROOM, room}, {wire::PARAMS, params}});
}

TypedObject ScriptedClient::call(std::string_view request, const TypedObject& params, std::string_view room) {
    read();
    const std::size_t waiting = _responses.size();
    send(request, params, room);
    read();
    if (_responses.size() == waiting)
        throw std::runtime_error(concat("No answer to ", request));
    TypedObject answer = std::move(_responses.back().params);
    _responses.pop_back();
    return answer;
}

std::optional<TypedObject> ScriptedClient::take(std::string_view response) {
    read();
    const auto found = std::ranges::find(_responses, response, &Response::name);
    if (found == _responses.end())
        return std::nullopt;
    TypedObject params = std::move(found->params);
    _responses.erase(found);
    return params;
}

std::deque<ScriptedClient::Response> ScriptedClient::takeAll() {
    read();
    return std::exchange(_responses, {});
}

std::optional<TypedObject> ScriptedClient::takeMessage(Kind kind) {
    read();
    const auto found = std::ranges::find(_messages, kind, &wire::Message::kind);
    if (found == _messages.end())
        return std::nullopt;
    TypedObject body = std::move(found->body);
    _messages.erase(found);
    return body;
}

void ScriptedClient::joinLobby() {
    sendMessage(Kind::Join, {{wire::NAME, VAL_LOBBY_ROOM_NAME}, {wire::LEAVE, room()}});
}

std::optional<TypedObject> ScriptedClient::answerInvitation(bool accept, const TypedObject& params) {
    const auto invitation = takeMessage(Kind::Invitation);
    if (!invitation)
        return std::nullopt;
    const int code = accept ? wire::INVITATION_ACCEPTED : wire::INVITATION_REFUSED;
    sendMessage(Kind::AnswerInvitation,
                {{wire::ID, invitation->getInt(wire::ID)}, {wire::CODE, code}, {wire::PARAMS, params}});
    return invitation->getObject(wire::PARAMS);
}

const std::string& ScriptedClient::room() {
    read();
    return _room;
}

const TypedObject& ScriptedClient::variables() {
    read();
    return _variables;
}

TypedObject ScriptedClient::prove(std::string_view request, std::string_view response, const std::string& name,
                                  std::string_view password) {
    send(request, {{KEY_DB_USERNAME, name},
                   {KEY_PASSWORD, md5Hex(password)},
                   {KEY_LANGUAGE, "en"},
                   {KEY_DEVICE_ID, "device of " + name},
                   {KEY_MATCHMAKING_PROTOCOL, MATCHMAKING_PROTOCOL}});
    TypedObject answer = take(response).value_or(TypedObject());
    if (answer.getBool(KEY_SUCCESS)) {
        _user = answer.getInt(KEY_DB_USER_ID);
        joinLobby();
    }
    return answer;
}

void ScriptedClient::read() {
    const auto bytes = _server.takeOutput(_session);
    _connected = _connected && bytes;
    _reader.feed(bytes.value_or(""));
    while (auto message = _reader.next()) {
        const TypedObject& body = message->body;
        if (message->kind == Kind::Response) {
            _responses.push_back({body.getString(wire::NAME), body.getObject(wire::PARAMS)});
            continue;
        }
        if (message->kind == Kind::Joined)
            _room = body.getString(wire::NAME);
        if (message->kind == Kind::Variables)
            _variables.merge(body.getObject(wire::VARIABLES));
        if (message->kind == Kind::Goodbye)
            _connected = false;
        _messages.push_back(std::move(*message));
    }
}

}  // namespace brannoc::localserver
