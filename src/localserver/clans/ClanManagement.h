#pragma once

// Running a clan: its settings, roles and blacklist, and the ways out of it.

#include "localserver/clans/Clans.h"

namespace brannoc::localserver {

class ClanManagement final : public Feature {
public:
    explicit ClanManagement(Server& server);

private:
    TypedObject leave(const Request& request);
    TypedObject disband(const Request& request);
    TypedObject updateSettings(const Request& request);
    TypedObject rename(const Request& request);
    TypedObject changeRank(const Request& request, ClanRole from, ClanRole to);
    TypedObject transfer(const Request& request);
    TypedObject kick(const Request& request);
    TypedObject blacklist(const Request& request);

    /// The other member of the asker's clan whom the request names.
    UserId comrade(const Request& request);
    void appoint(UserId user, ClanRole role);
    void expel(UserId user);

    Accounts& _accounts = feature<Accounts>();
    Clans& _clans = feature<Clans>();
};

}  // namespace brannoc::localserver
