#pragma once

// The moments at which the hub lets features take part in its work. They are raised on the hub like its events, but
// are meant for collaborators and models, not for views. The order among the listeners of one hook is not defined:
// where it matters, the hub raises one hook after another.

#include "platform/core/EventDispatcher.h"

#include <string>

namespace brannoc {

class TypedObject;
struct BattleAccess;
struct RequestRefusal;
struct SignInAnswer;
struct UncaughtError;

namespace hook {

/// A new client is about to connect. Whatever was known of the previous one is void.
inline constexpr EventType<> CLIENT_CREATED{"hook.clientCreated"};

// When the connection ends, lost or reset on purpose, the hub raises the phases below one after another in this order,
// so that what is dropped does not depend on who listened first: whoever must drop something listens to the phase in
// which it must. Between them the hub tells telemetry of a loss and stops its liveness watchdog; DISCONNECT follows a
// loss.
/// What was being attempted over the connection is forgotten, such as a battle's entry.
inline constexpr EventType<> ATTEMPTS_ENDING{"hook.attemptsEnding"};
/// After a loss only, before it is told: a state that was waited for is forgotten.
inline constexpr EventType<> AWAITED_STATE_LOST{"hook.awaitedStateLost"};
/// After a loss only: the operations that a journal holds stop waiting for an answer, and their request goes out again
/// over the next connection.
inline constexpr EventType<> JOURNALS_ENDING{"hook.journalsEnding"};
/// After a loss only, once the journals have: a claim stops waiting in the same way.
inline constexpr EventType<> CLAIMS_ENDING{"hook.claimsEnding"};
/// The player is signed out, and what waits for a sign-in waits for the next one.
inline constexpr EventType<> SESSION_ENDING{"hook.sessionEnding"};
/// The last, for anyone whose turn does not matter.
inline constexpr EventType<> CONNECTION_ENDING{"hook.connectionEnding"};

/// What a listener of a gate answers.
enum class Admission { Admit, Refuse };
constexpr Admission refuseIf(bool refused) {
    return refused ? Admission::Refuse : Admission::Admit;
}

/// A hook at which every listener answers whether the hub may go on with what it is shown. The one who raises it
/// decides: it goes on only if no listener refused, whatever the order in which they listened.
template <class Payload>
class Gate {
public:
    constexpr explicit Gate(std::string_view name) : _event(name) {}

    /// `check` takes the payload and gives an `Admission`, for as long as `owner` listens.
    template <class Check>
    Subscription answer(Owner& owner, EventDispatcher& hub, Check check) const {
        return owner.listen(hub, _event, [check = std::move(check)](const Asked& asked) mutable {
            if (std::invoke(check, asked.payload) == Admission::Refuse)
                ++asked.refusals;
        });
    }
    /// Shows the payload to every listener; false when one of them refused it.
    bool admits(EventDispatcher& hub, const Payload& payload) const {
        int refusals = 0;
        hub.dispatch(_event, {payload, refusals});
        return refusals == 0;
    }

private:
    struct Asked {
        const Payload& payload;
        int& refusals;
    };
    EventType<Asked> _event;
};

/// Any answer, before it is handled. It comes as it came, since it may be of any feature: its listener reads what
/// every answer may carry beside its own keys, such as the inventory's snapshot.
struct Arrival {
    std::string_view name;
    const TypedObject& params;
};
/// Any response, before its route. A refused one is neither routed nor closed in telemetry.
inline constexpr Gate<Arrival> RESPONSE_ARRIVING{"hook.responseArriving"};
/// Any rejection, as read, before anything is made of it. A refused one raises no REQUEST_REFUSED nor
/// REQUEST_REJECTED.
inline constexpr Gate<RequestRefusal> REJECTION_ARRIVING{"hook.rejectionArriving"};

/// A request that the server refused, before REQUEST_REJECTED: for the traffic whose request that ends.
struct Rejection {
    std::string_view request;
    std::string_view reason;
    /// The player's standing against the bar on surrenders, as the refusal gives it.
    const BattleAccess& battleAccess;
};
inline constexpr EventType<Rejection> REQUEST_REFUSED{"hook.requestRefused"};

/// An answer that its route refused as a whole: the error reporter counts it as an error that did no harm.
struct Refusal {
    std::string_view name;
    std::string_view reason;
    const UncaughtError& error;
};
inline constexpr EventType<Refusal> ANSWER_REFUSED{"hook.answerRefused"};

/// A sign-up or a credential check is about to be sent.
inline constexpr EventType<> AUTH_STARTING{"hook.authStarting"};
struct AuthAnswer {
    bool success = false;
    /// What the answer holds of the account, read whether it succeeded or not.
    const SignInAnswer& account;
};
/// Its answer, good or bad, before anything else is made of it.
inline constexpr EventType<AuthAnswer> AUTH_ANSWERED{"hook.authAnswered"};

// Closing steps: each follows once every listener of the event that it is named after has run.
/// Only after a success.
inline constexpr EventType<> AFTER_CREDENTIALS_VALIDATION{"hook.afterCredentialsValidation"};
/// Only when the server has really put the player into the room of this name.
inline constexpr EventType<std::string> AFTER_ROOM_JOIN{"hook.afterRoomJoin"};

}  // namespace hook
}  // namespace brannoc
