#pragma once

// The series of gifts for a player's first days: one for each day on which they come, whether or not in a row.

#include "localserver/Feature.h"
#include "localserver/player/Players.h"

namespace brannoc::localserver {

class DailyLogin final : public Feature {
public:
    explicit DailyLogin(Server& server);

private:
    struct Series {
        int claims = 0;
        std::int64_t lastDay = 0;
        STORED_FIELDS(claims, lastDay)
    };

    TypedObject respond(const Request& request);
    bool canClaim(UserId user);
    /// Grants one item of a day, and describes it as a prize.
    Value hand(UserId user, Value item);

    const Value& _days = data("progression")["dailyLogin"];
    Players& _players = feature<Players>();
    Documents<Series> _series{db(), "daily_login"};
};

}  // namespace brannoc::localserver
