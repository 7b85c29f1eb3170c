#pragma once

// The coins that a member's premium pass brings to everyone who is in the clan at that moment.

#include "localserver/clans/ClanChat.h"

#include <set>

namespace brannoc {
struct PassRequest;
}

namespace brannoc::localserver {

class ClanGifts final : public Feature {
public:
    explicit ClanGifts(Server& server);

private:
    struct Gift {
        ClanId clan = 0;
        std::string buyer;
        int coins = 0;
        std::vector<UserId> recipients;
        std::set<UserId> claimed;
        STORED_FIELDS(clan, buyer, coins, recipients, claimed)
    };

    void offer(UserId buyer);
    Value claim(UserId user, const PassRequest& asked);
    Value payload(std::int64_t id, UserId viewer);
    bool isFor(const Gift& gift, UserId user);

    Clans& _clans = feature<Clans>();
    Documents<Gift> _gifts{db(), "clan_gift"};
};

}  // namespace brannoc::localserver
