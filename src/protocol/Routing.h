#pragma once

// What the routers at both ends put around every feature's answers, apart from the answers themselves: how an answer
// ended, for the telemetry's timing of its request, and the answer that refuses a request before its feature answers.

#include "protocol/WireNames.h"

#include <cstdint>
#include <string>

namespace brannoc {

class TypedObject;
class TypedValue;

/// How a timed request's answer ended.
struct AnswerEnd {
    bool operator==(const AnswerEnd&) const = default;

    /// An answer that does not say succeeded.
    bool success = true;
    /// The id under which the client timed the request; empty where it did not.
    std::string telemetryRequestId;
    /// How long the server took over it, or negative where it does not say.
    double serverMs = -1;
};

/// Why a request is refused before or around its feature's own answer: no feature answers it, it needs a player who
/// has signed in, the server failed over it, its id is none or stands for other values than those it brings, or the
/// session has signed in already. A room that the request names is refused with `RoomRefusal` (Rooms.h).
enum class RouteRefusal {
    UnknownRequest,
    AuthRequired,
    ServerError,
    InvalidRequestId,
    RequestIdConflict,
    AlreadySignedIn
};
template <>
struct WireNames<RouteRefusal> {
    static constexpr auto NAMES =
        wireTable<RouteRefusal::AlreadySignedIn>("unknown_request", "auth_required", "server_error",
                                                 "invalid_request_id", "request_id_conflict", "already_signed_in");
};
/// The text that an answer shows when the server failed over its request, and where a request cannot be met for a
/// fault of the server's data.
inline constexpr char SERVER_FAULT_TEXT[] = "server_resp_error";

/// Beside what the refusal adds of its own, such as a battle that the player has yet to finish.
struct RequestRefusal {
    bool operator==(const RequestRefusal&) const = default;

    /// The refused request's name.
    std::string request;
    /// Why, as a locale key.
    std::string reason;
    /// The room that the request went to; empty where there was none.
    std::string roomName;
    /// The player's search clashed with another one: a hook sees it before the refusal is raised.
    bool matchmakingConflict = false;
};

/// The id under which the client times a request, beside the request's own fields.
TypedObject& putRequestTiming(TypedObject& request, const std::string& telemetryRequestId);
/// Nothing where the request was not timed.
const TypedValue* findRequestTiming(const TypedObject& request);
/// Repeats the id under which the client timed the request, as it came, with how long the server took over it.
TypedObject& putAnswerTiming(TypedObject& answer, const TypedValue& telemetryRequestId, std::int64_t serverMs);
AnswerEnd readAnswerEnd(const TypedObject& answer);

/// Adds the request and the reason to what the refusal says of its own, and the room where the request had one and
/// the refusal names none; a conflict only where there is one.
TypedObject& putRequestRefusal(TypedObject& details, const RequestRefusal& refusal);
RequestRefusal readRequestRefusal(const TypedObject& fields);
/// What a refusal says of its own where it names a room of its own, such as the battle that the player is in: the
/// refusal's `roomName` is that room, and not the one that the request went to.
TypedObject refusalNaming(const std::string& roomName);

}  // namespace brannoc
