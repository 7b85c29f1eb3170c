#pragma once

// The moments at which the hub lets features take part in its work. They are raised on the hub like its events, but
// are meant for collaborators and models, not for views. The order among the listeners of one hook is not defined.

#include "platform/core/Event.h"

#include <string>

namespace brannoc {

class TypedObject;

namespace hook {

/// A new client is about to connect. Whatever was known of the previous one is void.
inline constexpr EventType<> CLIENT_CREATED{"hook.clientCreated"};

struct ConnectionEnd {
    /// False for a deliberate reset, which no DISCONNECT follows.
    bool lost = false;
};
inline constexpr EventType<ConnectionEnd> CONNECTION_ENDING{"hook.connectionEnding"};

/// An answer that a listener may read before it is handled, and refuse.
struct Arrival {
    std::string_view name;
    const TypedObject& params;
    bool& refused;
};
/// Any response, before its route. A refused one is neither routed nor closed in telemetry.
inline constexpr EventType<Arrival> RESPONSE_ARRIVING{"hook.responseArriving"};
/// A rejection that reports a matchmaking conflict. A refused one raises no REQUEST_REJECTED.
inline constexpr EventType<Arrival> MATCHMAKING_CONFLICT{"hook.matchmakingConflict"};
/// A successful card list, before it is stored. A refused one changes nothing and raises no event.
inline constexpr EventType<Arrival> CARTRIDGES_ARRIVING{"hook.cartridgesArriving"};

/// An answer that its route refused as a whole, once the refusal has been reported.
struct Refusal {
    std::string_view name;
    std::string_view reason;
};
inline constexpr EventType<Refusal> ANSWER_REFUSED{"hook.answerRefused"};

/// A sign-up or a credential check is about to be sent.
inline constexpr EventType<> AUTH_STARTING{"hook.authStarting"};
struct AuthAnswer {
    const TypedObject& params;
};
/// Its answer, good or bad, before anything else is made of it.
inline constexpr EventType<AuthAnswer> AUTH_ANSWERED{"hook.authAnswered"};

// Closing steps: each follows once every listener of the event that it is named after has run.
/// Only after a success.
inline constexpr EventType<> AFTER_CREDENTIALS_VALIDATION{"hook.afterCredentialsValidation"};
/// Only when the server has really put the player into the room of this name.
inline constexpr EventType<std::string> AFTER_ROOM_JOIN{"hook.afterRoomJoin"};
inline constexpr EventType<> AFTER_USER_STATS{"hook.afterUserStats"};
/// Only after a success.
inline constexpr EventType<> AFTER_USER_CARTRIDGES{"hook.afterUserCartridges"};

}  // namespace hook
}  // namespace brannoc
