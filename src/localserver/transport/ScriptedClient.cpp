/*
 * Plays a client by passing encoded frames to the Server and decoding what it sends back. Nothing
 * arrives by itself: the methods that look at incoming data first call read, which drains the
 * session's output and sorts it into responses and other messages. The take methods remove what
 * they return. Since nothing here steps the server, call works only for requests that are answered
 * while they are being received.
 */
#include "localserver/transport/ScriptedClient.h"

#include <algorithm>

#include "platform/core/Digest.h"
#include "platform/core/Text.h"
#include "protocol/Account.h"
#include "protocol/Matchmaking.h"
#include "protocol/Outcome.h"
#include "protocol/Rooms.h"
#include "protocol/SignIn.h"

namespace brannoc::localserver {

using wire::Kind;

namespace {

// The id depends on the name alone, so signing up and later signing in under one name look like
// the same device.
SignInDevice deviceOf(const std::string& name) {
    return {.matchmakingProtocol = MATCHMAKING_PROTOCOL, .deviceId = "device of " + name};
}

}  // namespace

ScriptedClient::ScriptedClient(Server& server, std::string address)
    : _server(server), _session(server.connect(std::move(address))) {
    sendMessage(Kind::Login, {{wire::ZONE, wire::DEFAULT_ZONE}});
    // The login answer is taken out of the queue here, so a later takeMessage will not find it.
    _loginAnswer = takeMessage(Kind::LoggedIn).value_or(TypedObject()).getObject(wire::PARAMS);
}

TypedObject ScriptedClient::signUp(const std::string& name, std::string_view password) {
    send(REQ_USER_SIGNUP,
         signUpParams({.username = name, .passwordMd5 = md5Hex(password), .language = "en", .device = deviceOf(name)}));
    return proven(CMD_CREATE_USER);
}

TypedObject ScriptedClient::signIn(const std::string& name, std::string_view password) {
    send(REQ_VALIDATE_CREDENTIALS,
         credentialsParams({.username = name, .passwordMd5 = md5Hex(password), .device = deviceOf(name)}));
    return proven(CMD_VALIDATE_CREDENTIALS);
}

bool ScriptedClient::isConnected() {
    read();
    return _connected;
}

void ScriptedClient::send(std::string_view request, const TypedObject& params, std::string_view room) {
    sendMessage(Kind::Request, {{wire::NAME, request}, {wire::ROOM, room}, {wire::PARAMS, params}});
}

TypedObject ScriptedClient::call(std::string_view request, const TypedObject& params, std::string_view room) {
    // Earlier output must be read before counting, or an old response could pass for the new
    // answer.
    read();
    const std::size_t waiting = _responses.size();
    send(request, params, room);
    read();
    if (_responses.size() == waiting)
        throw std::runtime_error(concat("No answer to ", request));
    // The name is not compared, which is how a rejection comes back too. With two responses
    // waiting and two more brought by the request, the fourth is returned and three stay queued.
    TypedObject answer = std::move(_responses.back().params);
    _responses.pop_back();
    return answer;
}

std::optional<TypedObject> ScriptedClient::take(std::string_view response) {
    read();
    const auto found = std::ranges::find(_responses, response, &Response::name);
    if (found == _responses.end())
        return std::nullopt;
    // The parameters are moved out first, because erasing invalidates the iterator.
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
    // The room to leave comes from room(), which reads first, so a join that has just arrived
    // counts. The stored room changes only when the server's Joined message is read.
    sendMessage(Kind::Join, {{wire::NAME, VAL_LOBBY_ROOM_NAME}, {wire::LEAVE, room()}});
}

std::optional<TypedObject> ScriptedClient::answerInvitation(bool accept, const TypedObject& params) {
    const auto invitation = takeMessage(Kind::Invitation);
    if (!invitation)
        return std::nullopt;
    const int code = accept ? wire::INVITATION_ACCEPTED : wire::INVITATION_REFUSED;
    // The id ties the answer to its invitation. The parameters sent are the caller's; those
    // returned are the invitation's.
    sendMessage(Kind::AnswerInvitation,
                {{wire::ID, invitation->getInt(wire::ID)}, {wire::CODE, code}, {wire::PARAMS, params}});
    return invitation->getObject(wire::PARAMS);
}

// The reference stays valid for the client's lifetime, but a later read can change the text behind
// it. Copy it to compare rooms before and after a step.
const std::string& ScriptedClient::room() {
    read();
    return _room;
}

const TypedObject& ScriptedClient::variables() {
    read();
    return _variables;
}

// Without success the user id and the room stay as they were, and the caller gets the answer to
// inspect.
TypedObject ScriptedClient::proven(std::string_view response) {
    TypedObject answer = take(response).value_or(TypedObject());
    if (brannoc::Outcome::read(answer).success) {
        _user = readSignInAnswer(answer).userId;
        joinLobby();
    }
    return answer;
}

void ScriptedClient::read() {
    const auto bytes = _server.takeOutput(_session);
    // Once false this stays false, even if further bytes arrive.
    _connected = _connected && bytes;
    _reader.feed(bytes.value_or(""));
    while (auto message = _reader.next()) {
        const TypedObject& body = message->body;
        if (message->kind == Kind::Response) {
            _responses.push_back({body.getString(wire::NAME), body.getObject(wire::PARAMS)});
            // Responses go only to their own queue. Joined, Variables and Goodbye update the state
            // below and are also kept for takeMessage.
            continue;
        }
        if (message->kind == Kind::Joined)
            _room = body.getString(wire::NAME);
        // Merging keeps the variables that this message does not mention.
        if (message->kind == Kind::Variables)
            _variables.merge(body.getObject(wire::VARIABLES));
        if (message->kind == Kind::Goodbye)
            _connected = false;
        // The move comes last because body refers into the message.
        _messages.push_back(std::move(*message));
    }
}

}  // namespace brannoc::localserver
