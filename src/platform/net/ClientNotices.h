#pragma once

// What a GameServerClient tells its listeners. Notices come from the loop, never from within a call to the client.

#include <optional>

#include "platform/core/Event.h"
#include "platform/net/Room.h"

namespace brannoc::notice {

struct Connection {
    bool success = false;
    std::string error;
};
inline constexpr EventType<Connection> CONNECTION{"connection"};

/// The settings given to `connect` cannot be used.
inline constexpr EventType<> CONFIG_LOAD_FAILURE{"configLoadFailure"};

struct ConnectionLost {
    std::string
        reason;  // the server's own, "manual" after `disconnect`, "silent" for pings long unanswered, or "unknown"
    std::string error;  // the transport's, if it broke
};
inline constexpr EventType<ConnectionLost> CONNECTION_LOST{"connectionLost"};

struct Login {
    ZoneUser user;
    std::optional<TypedObject> data;
};
inline constexpr EventType<Login> LOGIN{"login"};

struct Failure {
    std::string message;
    int code = 0;
};
inline constexpr EventType<Failure> LOGIN_ERROR{"loginError"};
inline constexpr EventType<Failure> ROOM_JOIN_ERROR{"roomJoinError"};

/// Also when the server has placed the user there of its own accord.
inline constexpr EventType<Room> ROOM_JOIN{"roomJoin"};
inline constexpr EventType<Room> ROOM_ADD{"roomAdd"};

/// With the names of the own user's variables that changed.
inline constexpr EventType<StringArray> USER_VARIABLES_UPDATE{"userVariablesUpdate"};

struct Response {
    std::string name;
    std::optional<TypedObject> params;
};
inline constexpr EventType<Response> RESPONSE{"response"};

struct Invitation {
    int id = 0;
    ZoneUser inviter;
    int secondsForAnswer = 0;
    TypedObject params;
};
inline constexpr EventType<Invitation> INVITATION{"invitation"};

struct InvitationReply {
    ZoneUser invitee;
    bool accepted = false;
    TypedObject params;
};
inline constexpr EventType<InvitationReply> INVITATION_REPLY{"invitationReply"};

/// The mean of the latest round trips, in milliseconds.
inline constexpr EventType<int> LAG_SAMPLE{"lagSample"};

}  // namespace brannoc::notice
