#pragma once

// A player without a game, for tests and journeys: it speaks the wire protocol to a server on the same thread.

#include <deque>

#include "localserver/Server.h"
#include "platform/net/Wire.h"

namespace brannoc::localserver {

class ScriptedClient {
public:
    struct Response {
        std::string name;
        TypedObject params;
    };

    /// Connects, as from this network address, and logs in to the zone. The server must outlive it.
    explicit ScriptedClient(Server& server, std::string address = {});
    ScriptedClient(const ScriptedClient&) = delete;
    ScriptedClient& operator=(const ScriptedClient&) = delete;
    ~ScriptedClient() { disconnect(); }

    /// Both give the answer, and join the lobby if it lets them in.
    TypedObject signUp(const std::string& name, std::string_view password = "secret");
    TypedObject signIn(const std::string& name, std::string_view password = "secret");
    void disconnect() { _server.disconnect(_session); }
    bool isConnected();
    UserId user() const { return _user; }
    SessionId sessionId() const { return _session; }
    const TypedObject& loginAnswer() const { return _loginAnswer; }

    void send(std::string_view request, const TypedObject& params = {}, std::string_view room = {});
    /// Sends a request and takes its answer or rejection: the last response that it brought. Throws without one.
    TypedObject call(std::string_view request, const TypedObject& params = {}, std::string_view room = {});
    /// Takes the oldest waiting response of that name.
    std::optional<TypedObject> take(std::string_view response);
    std::deque<Response> takeAll();

    // Everything else that the wire carries.
    void sendMessage(wire::Kind kind, const TypedObject& body) {
        _server.receive(_session, wire::encodeFrame(kind, body));
    }
    std::optional<TypedObject> takeMessage(wire::Kind kind);
    void joinLobby();
    /// Answers the oldest waiting invitation and gives its parameters.
    std::optional<TypedObject> answerInvitation(bool accept, const TypedObject& params = {});
    /// The room joined last.
    const std::string& room();
    const TypedObject& variables();

private:
    /// Takes the answer to a sign-up or a proof.
    TypedObject proven(std::string_view response);
    void read();

    Server& _server;
    SessionId _session;
    UserId _user = 0;
    bool _connected = true;
    wire::FrameReader _reader;
    TypedObject _loginAnswer;
    TypedObject _variables;
    std::string _room;
    std::deque<Response> _responses;
    std::deque<wire::Message> _messages;
};

}  // namespace brannoc::localserver
