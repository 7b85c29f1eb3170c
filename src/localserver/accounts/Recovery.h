#pragma once

// Binding an e-mail address to an account, and getting an account back by that address or by its password.
// The mails with the codes are written to the folder "outbox".

#include "localserver/accounts/Accounts.h"
#include "protocol/AccountRequests.h"

namespace brannoc::localserver {

class Recovery final : public Feature {
public:
    explicit Recovery(Server& server);

private:
    /// The latest code sent to an address.
    struct Verification {
        std::string codeHash;
        std::string purpose;
        UserId requester = 0;
        int attemptsLeft = 0;
        std::vector<Millis> sentAt;  // within the last hour
        std::int64_t mail = 0;
        Millis confirmedAt = 0;  // 0 while the code is open
        UserId recovered = 0;
        STORED_FIELDS(codeHash, purpose, requester, attemptsLeft, sentAt, mail, confirmedAt, recovered)
    };

    TypedObject submitAddress(const Request& request);
    TypedObject bind(const Request& request);
    TypedObject recoverByCode(const Request& request);
    TypedObject recoverByPassword(const Request& request);
    std::string printCode(const Arguments& arguments);

    /// Uses up an attempt, and on success the code. Gives the failure, if it is one.
    std::optional<TypedObject> checkCode(const Request& request, const EmailVerification& given, EmailPurpose purpose);
    /// The account that this very request recovered already, if it did: its answer may have been lost.
    UserId recoveredBefore(const Request& request, const EmailVerification& verification);
    TypedObject recovered(UserId user);
    std::string mailFile(std::int64_t mail) const;

    Accounts& _accounts = feature<Accounts>();
    Documents<Verification> _verifications{db(), "email_verification"};
};

}  // namespace brannoc::localserver
