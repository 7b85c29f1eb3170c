#pragma once

// The gate between the zone and the game: guest sign-up, credentials, bans and forced renames.

#include "localserver/accounts/Accounts.h"

namespace brannoc {
struct SignInAnswer;
struct SignInDevice;
struct SignUpRequest;
}  // namespace brannoc

namespace brannoc::localserver {

class SignIn final : public Feature {
public:
    explicit SignIn(Server& server);

private:
    TypedObject signUp(const Request& request);
    TypedObject validate(const Request& request);
    TypedObject forceRename(const Request& request);
    /// The account that an earlier sign-up made, when this one repeats it: a client whose answer was lost asks again
    /// with the same name, password and language, and is given the same account. 0 for a name that is free. Refuses
    /// the name as taken when the rest differs or when it is not a guest's of the last day.
    UserId signedUpBefore(const Request& request, const SignUpRequest& signUp, std::string_view language);
    /// Refuses the sign-in of a banned player, saying why and until when.
    [[noreturn]] void refuseBanned(const Request& request, const Account& account);

    void noteDevice(UserId user, std::string_view version, const SignInDevice& device);
    /// The account, as the answer to a sign-up or a proof tells of it, with what the other features add.
    SignInAnswer signedIn(const Request& request, UserId user);
    std::string supportLink(const Request& request);

    Accounts& _accounts = feature<Accounts>();
};

}  // namespace brannoc::localserver
