#pragma once

// What a player changes of their own account: name, password, language, and the end of the tutorial.

#include "localserver/accounts/Accounts.h"

namespace brannoc {
struct NameChangeQuota;
}  // namespace brannoc

namespace brannoc::localserver {

class AccountSettings final : public Feature {
public:
    explicit AccountSettings(Server& server);

private:
    TypedObject changeName(const Request& request);
    TypedObject setPassword(const Request& request);
    void changeLanguage(const Request& request);
    void finishTutorial(const Request& request);
    NameChangeQuota nameQuota(UserId user);

    Accounts& _accounts = feature<Accounts>();
};

}  // namespace brannoc::localserver
