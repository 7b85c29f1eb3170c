#pragma once
// Gems for naming the player who invited you, for each player who names you, and for a visit to the game's channel.

#include "localserver/Feature.h"
#include "localserver/accounts/Accounts.h"
#include "localserver/player/Players.h"
#include "protocol/PackListing.h"
#include "protocol/Referrals.h"
#include "protocol/Shop.h"

namespace brannoc::localserver {

class Referrals final : public Feature {
public:
    explicit Referrals(Server& server);

    /// The shop's page with the three packs.
    ShopPageListing page(const Request& request);

private:
    struct Standing {
        UserId referrer = 0;
        bool referrerClaimed = false;
        int referred = 0;
        int referredClaimed = 0;
        bool followed = false;
        STORED_FIELDS(referrer, referrerClaimed, referred, referredClaimed, followed)
    };

    TypedObject respond(const Request& request);
    void checkDevice(UserId user, UserId referrer, const std::string& device);
    void link(UserId user, UserId referrer);
    /// Gives the gems that are due.
    int claim(UserId user, std::optional<ReferralAction> action);
    ReferralStanding state(UserId user);
    int rule(std::string_view name) const { return data("shop")["referrals"][name].asInt(); }

    Accounts& _accounts = feature<Accounts>();
    Players& _players = feature<Players>();
    Documents<Standing> _standings{db(), "referral"};
    /// Who has named a referrer from each device.
    Documents<UserId> _devices{db(), "referral_device"};
};

}  // namespace brannoc::localserver
