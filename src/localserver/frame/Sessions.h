#pragma once

// The connections, who is behind each, and the bytes that wait for them.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "localserver/frame/Types.h"
#include "platform/net/Wire.h"

namespace brannoc {
struct ZoneLoginRequest;
}

namespace brannoc::localserver {

class Server;

struct Session {
    SessionId id = 0;
    bool loggedIn = false;  // to the zone, which proves nothing
    bool closed = false;
    UserId user = 0;          // once an account is proven
    UserId renamingUser = 0;  // proven, but let in only after a forced rename
    std::string name;
    std::string host;     // the server's, as this client knows it
    std::string address;  // the client's on the network, as the front end saw it
    // What the client told of itself as it logged in, behind a pointer so that few name the login's words.
    std::shared_ptr<const ZoneLoginRequest> login;
    TypedObject variables;
    wire::FrameReader input;
    std::string output;

    // On the server's own clock.
    Millis openedAt = 0;
    Millis heardAt = 0;
    std::optional<Millis> frameBegunAt;  // of a frame that has not all arrived

    /// A request that waits for slow work, with all that the connection sent after it.
    std::optional<wire::Message> postponed;
    /// What the work has given the request under way, by what it asked.
    std::map<std::string, std::string, std::less<>> prepared;
};

class Sessions {
public:
    explicit Sessions(Server& server) : _server(server) {}

    /// The session that acts as this account, if it is online.
    Session* of(UserId user);
    bool isOnline(UserId user) const { return _byUser.contains(user); }
    std::vector<UserId> onlineUsers() const;

    /// Sends a response once the transaction has committed. Does nothing for a user who is offline.
    void send(UserId user, std::string_view name, const TypedObject& params);
    void respond(Session& session, std::string_view name, const TypedObject& params);
    /// Sets user variables, and tells their owner of those that changed.
    void setVariables(UserId user, const TypedObject& variables);

    /// From now on the session acts as this account, and any other session of the account ends.
    void signIn(Session& session, UserId user, std::string name);
    void close(Session& session, std::string_view reason);

    // For the frame.
    Session& open(std::string address);
    SessionId lastId() const { return _lastId; }
    Session* find(SessionId id);
    std::vector<Session*> all();
    void erase(SessionId id);
    /// Mirrors what the server holds in memory, so it is sent even if the transaction fails.
    void notify(Session& session, wire::Kind kind, const TypedObject& body);
    void notifyAll(wire::Kind kind, const TypedObject& body);
    void discardResponses();
    void release();

private:
    struct Outgoing {
        SessionId session;
        std::string frame;
        bool isResponse;
    };

    Server& _server;
    std::map<SessionId, Session> _sessions;
    std::map<UserId, SessionId> _byUser;
    std::vector<Outgoing> _held;
    SessionId _lastId = 0;
};

}  // namespace brannoc::localserver
