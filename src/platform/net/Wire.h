#pragma once

// The messages of the game-server protocol and their bytes, for both ends.
//
// A frame is a 32-bit length, then the message's kind in one byte, then its body as a typed object. A value is its
// WireType in one byte and its payload. Numbers are big-endian; texts, arrays and objects begin with a 32-bit count.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/net/TypedObject.h"

namespace brannoc::wire {

inline constexpr std::size_t MAX_FRAME_BYTES = 4 << 20;
inline constexpr std::size_t MAX_FRAME_VALUES = 200'000;
inline constexpr std::size_t MAX_OBJECT_FIELDS = 1024;
inline constexpr int MAX_DEPTH = 32;

/// The comments list the fields of the body.
enum class Kind : std::uint8_t {
    // From the client
    Login,             // zone, name, host (as the client knows it), params
    Request,           // name, room?, params?
    Join,              // name, leave?
    SetVariables,      // variables
    AnswerInvitation,  // id, code, params?
    Ping,              // id
    // From the server
    LoggedIn,         // id, name, rooms, params
    LoginRefused,     // code, reason
    Response,         // name, params?
    Joined,           // id, name, group, variables, users
    JoinRefused,      // reason
    Left,             // name
    RoomAdded,        // id, name, group
    RoomRemoved,      // name
    UserEntered,      // room, id, name
    UserLeft,         // room, id
    Variables,        // variables
    Invitation,       // id, user, seconds, params
    InvitationReply,  // user, code, params
    Pong,             // id
    Goodbye,          // reason
};

inline constexpr char CODE[] = "code";
inline constexpr char GROUP[] = "group";
inline constexpr char HOST[] = "host";
inline constexpr char ID[] = "id";
inline constexpr char LEAVE[] = "leave";
inline constexpr char NAME[] = "name";
inline constexpr char PARAMS[] = "params";
inline constexpr char REASON[] = "reason";
inline constexpr char ROOM[] = "room";
inline constexpr char ROOMS[] = "rooms";
inline constexpr char SECONDS[] = "seconds";
inline constexpr char USER[] = "user";
inline constexpr char USERS[] = "users";
inline constexpr char VARIABLES[] = "variables";
inline constexpr char ZONE[] = "zone";

inline constexpr char DEFAULT_ZONE[] = "Brannoc";

inline constexpr int INVITATION_ACCEPTED = 0;
inline constexpr int INVITATION_REFUSED = 1;

/// The tunnel carries the same frames over HTTP. A POST to this path answers a token; a POST to the path plus "/" and
/// the token trades the bytes that each side has waiting. 410 says that the session has ended.
inline constexpr char TUNNEL_PATH[] = "/tunnel";
inline constexpr std::size_t MAX_TUNNEL_BYTES = 1 << 20;  // each way in one exchange

struct Message {
    Kind kind;
    TypedObject body;
};

/// Bytes that are no valid frame, or a message beyond the limits.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string encodeObject(const TypedObject& object);
TypedObject decodeObject(std::string_view bytes);
std::string encodeFrame(Kind kind, const TypedObject& body);

/// Cuts a stream that arrives in arbitrary pieces into messages.
class FrameReader {
public:
    void feed(std::string_view bytes);
    /// The next whole message, if there is one. After an Error the stream is beyond repair.
    std::optional<Message> next();
    /// The bytes fed that no message has taken yet.
    std::size_t waiting() const { return _buffer.size() - _consumed; }

private:
    std::string _buffer;
    std::size_t _consumed = 0;
};

}  // namespace brannoc::wire
