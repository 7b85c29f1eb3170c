#pragma once

// What the residents do in clans, so that one person can use all of it: they found six, admit whoever asks, greet,
// ask for cards and give them, and a few apply to each clan that a person founds.

#include "localserver/clans/ClanAdmissions.h"
#include "localserver/clans/ClanDonations.h"

namespace brannoc::localserver {

class ResidentClans final : public Feature {
public:
    explicit ResidentClans(Server& server);

private:
    void seed();
    void act();
    void greet(ClanId clan, UserId newcomer);
    void donate(const std::vector<UserId>& residents, ClanId clan);
    void askForCards(const std::vector<UserId>& residents, UserId person);
    void apply(const Clan& clan);
    std::vector<UserId> residentsOf(const Clan& clan);

    Accounts& _accounts = feature<Accounts>();
    Clans& _clans = feature<Clans>();
    ClanAdmissions& _admissions = feature<ClanAdmissions>();
    ClanDonations& _donations = feature<ClanDonations>();
    /// By clan, the residents who have applied to it.
    Documents<std::vector<UserId>> _applied{db(), "clan_resident_applicants"};
};

}  // namespace brannoc::localserver
