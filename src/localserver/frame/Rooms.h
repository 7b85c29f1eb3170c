#pragma once

// The lobby and the battle rooms. They live in memory; a user leaves them all on going offline.

#include <map>
#include <vector>

#include "localserver/frame/Types.h"
#include "platform/net/Wire.h"

namespace brannoc::localserver {

class Server;

struct Room {
    bool contains(UserId user) const;

    int id = 0;
    std::string name;
    std::string group;
    TypedObject variables;
    std::vector<UserId> users;
};

class Rooms {
public:
    explicit Rooms(Server& server) : _server(server) {}

    /// The name must be free.
    Room& create(const std::string& name, std::string group, TypedObject variables = {});
    Room* find(std::string_view name);
    void remove(std::string_view name);

    /// Places an online user in a room, beside those they are in; false if there is no such user or room. A member
    /// is told again, which makes it their last joined room.
    bool join(UserId user, std::string_view name);
    void leave(UserId user, std::string_view name);
    void leaveAll(UserId user);
    bool isIn(UserId user, std::string_view name);

    /// Sends a response to everyone in the room but `except`.
    void send(std::string_view name, std::string_view response, const TypedObject& params, UserId except = 0);

    /// The rooms as a client learns of them at login.
    TypedArray describeAll() const;

private:
    void notifyMembers(const Room& room, wire::Kind kind, const TypedObject& body);

    Server& _server;
    std::map<std::string, Room, std::less<>> _rooms;
    std::map<UserId, SessionId> _sessionIds;  // clients know each other by these, also after the session has ended
    int _lastId = 0;
};

}  // namespace brannoc::localserver
