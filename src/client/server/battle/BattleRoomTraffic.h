#pragma once

// The base of the traffics that speak to a battle's room: which room that is.

#include "client/server/hub/Traffic.h"

namespace brannoc {

class BattleRoomTraffic : public Traffic {
protected:
    /// The name of the battle room that a request can go to; "" once the want of one has been reported, with
    /// REQUEST_REJECTED and the reason "room_required".
    std::string resolveBattleRoomForRequest(std::string_view request) const;
    /// The same, but "" without a word when there is none.
    static std::string resolveBestEffortBattleRoom();
    /// The room joined last, for log lines and scopes: "null" when there is none.
    static std::string lastRoomOrNull();
};

}  // namespace brannoc
