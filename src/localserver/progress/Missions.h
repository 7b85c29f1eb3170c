#pragma once

// The calendar of the daily missions, and their chest. Only the client knows their progress, so the chest is given on
// trust, once a day.

#include "localserver/Feature.h"
#include "localserver/player/Players.h"
#include "protocol/Progress.h"

namespace brannoc::localserver {

class Missions final : public Feature {
public:
    explicit Missions(Server& server);

private:
    struct LastClaim {
        std::string day;
        STORED_FIELDS(day)
    };

    TypedObject claim(const Request& request);
    MissionRewardStatus status(UserId user);
    std::string today() const;
    int rewardTier(UserId user);

    Players& _players = feature<Players>();
    Documents<LastClaim> _claims{db(), "missions"};
};

}  // namespace brannoc::localserver
