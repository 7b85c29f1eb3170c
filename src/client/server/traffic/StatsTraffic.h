#pragma once

// The player's stats and balances. What an answer says of the player is in `UserData` before its event is raised.

#include "client/server/hub/Traffic.h"
#include "client/server/model/PlayerStats.h"

namespace brannoc {

/// Raised on the hub by the models whose answers carry new balances, once `UserData` holds them.
inline constexpr EventType<Balances> UPDATE_USER_BALANCES{"UPDATE_USER_BALANCES"};
/// Once `UserData` holds them.
inline constexpr EventType<UserStats> UPDATE_USER_STATS{"UPDATE_USER_STATS"};

namespace hook {
/// Once every listener of UPDATE_USER_STATS has run.
inline constexpr EventType<> AFTER_USER_STATS{"hook.afterUserStats"};
}  // namespace hook

class StatsTraffic final : public Traffic {
public:
    static StatsTraffic& instance();
    StatsTraffic();

    void requestUserStats();

private:
    void onStats(const TypedObject& params);
};

}  // namespace brannoc
