#pragma once

// Players' reports of offensive names, and what the operator does about offenders.

#include "localserver/accounts/Accounts.h"

namespace brannoc::localserver {

class Moderation final : public Feature {
public:
    explicit Moderation(Server& server);

private:
    TypedObject reportName(const Request& request);
    /// 0 while the user may report.
    Millis reportsBlockedUntil(UserId user);

    std::string listReports(const Arguments& arguments);
    std::string ban(const Arguments& arguments);
    std::string unban(const Arguments& arguments);
    std::string orderRename(const Arguments& arguments);

    Accounts& _accounts = feature<Accounts>();
};

}  // namespace brannoc::localserver
