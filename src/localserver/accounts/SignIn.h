#pragma once

// The gate between the zone and the game: guest sign-up, credentials, bans and forced renames.

#include "localserver/accounts/Accounts.h"

namespace brannoc::localserver {

class SignIn final : public Feature {
public:
    explicit SignIn(Server& server);

private:
    TypedObject signUp(const Request& request);
    TypedObject validate(const Request& request);
    TypedObject forceRename(const Request& request);

    void noteDevice(UserId user, const TypedObject& params);
    TypedObject sessionKeys(const Request& request, UserId user);
    TypedObject supportLink(const Request& request);

    Accounts& _accounts = feature<Accounts>();
};

}  // namespace brannoc::localserver
