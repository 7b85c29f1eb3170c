#pragma once

// The gifts along the medal path. Each can be claimed once, while the player holds its medals.

#include "localserver/Feature.h"
#include "localserver/player/Players.h"

namespace brannoc::battle {
struct MedalPathGift;
}

namespace brannoc::localserver {

class MedalPath final : public Feature {
public:
    explicit MedalPath(Server& server);

private:
    struct Claims {
        std::vector<int> medals;
        STORED_FIELDS(medals)
    };

    TypedObject list(const Request& request);
    TypedObject claim(const Request& request);
    void hand(UserId user, const battle::MedalPathGift& gift, int choice);
    bool isClaimed(UserId user, int medal);

    Players& _players = feature<Players>();
    Documents<Claims> _claims{db(), "medal_path"};
};

}  // namespace brannoc::localserver
