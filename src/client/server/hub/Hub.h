#pragma once

// The hub as the game sees it: where its events are raised, and what may be asked of its connection. Connecting and
// resetting belong to ServerManager; each feature's traffic is reached as its own `instance()`.
//
//     StatsTraffic::instance().requestUserStats();
//     listen(Hub::events(), UPDATE_USER_STATS, &TopBar::onStats);
//
// Every hub event is declared, with its payload, in the header of the traffic that raises it. A feature added or
// changed leaves this header as it is.

#include "client/util/ServerTarget.h"
#include "platform/core/Object.h"

#include <string>

namespace brannoc {

struct ConnectionResult {
    bool success = false;
    std::string error;
};
/// The outcome of `ServerManager::connect`.
inline constexpr EventType<ConnectionResult> CONNECTION{"CONNECTION"};

struct Disconnection {
    std::string error;
    std::string reason;
};
/// An established connection was lost. The hub never reconnects by itself.
inline constexpr EventType<Disconnection> DISCONNECT{"DISCONNECT"};

class Hub final {
public:
    Hub() = delete;

    /// The dispatcher of every hub event and hook.
    static EventDispatcher& events();

    static bool isConnected();
    /// Whether the player has logged in over this connection; false again as the session ends.
    static bool isLoggedIn();
    /// The name of the room joined last over the connection; "" when there is none.
    static std::string lastJoinedRoom();
    /// Those of the last connection: nothing and "" before the first.
    static std::optional<ServerTarget> serverTarget();
    static std::string_view serverTargetName();
    static std::string_view serverTargetSource();
};

}  // namespace brannoc
