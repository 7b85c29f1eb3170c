#pragma once

// Reads a connection's messages and hands each to the part of the frame that it concerns.

#include "localserver/frame/Sessions.h"

namespace brannoc::localserver {

class Gateway {
public:
    explicit Gateway(Server& server);

    /// Handles the whole messages that the session has received, as many as its share allows. One that breaks the
    /// protocol ends the session.
    void pump(Session& session);
    bool isSilent() const;

private:
    void handle(Session& session, wire::Message message);
    void request(Session& session, wire::Message message);
    /// Gives a postponed request what its work has found, runs it again, and goes on with the connection.
    void resume(SessionId id, const std::string& key, std::string result);
    void logIn(Session& session, const TypedObject& body);
    void join(Session& session, const TypedObject& body);
    void setVariables(Session& session, const TypedObject& variables);

    Server& _server;
};

}  // namespace brannoc::localserver
