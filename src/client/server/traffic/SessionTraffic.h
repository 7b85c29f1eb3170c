#pragma once

// From a bare connection to a proven account: the zone login, then a sign-up or a credential check, and the rename
// that the server may demand. Passwords leave the device only as digests.

#include "client/server/hub/Traffic.h"
#include "client/server/model/LoginResult.h"
#include "protocol/Outcome.h"
#include "protocol/SignIn.h"

namespace brannoc {

namespace notice {
struct Failure;
struct Login;
}  // namespace notice

/// On success, `isLoggedIn` turns true only after the listeners have run.
inline constexpr EventType<LoginResult> LOGIN{"LOGIN"};

struct SignupResult : Outcome {
    /// On success, the account that the server made.
    SignInAnswer account;
    /// The digest of the password that `signup` made up, for the account record.
    std::string passwordMd5;
};
inline constexpr EventType<SignupResult> SIGNUP{"SIGNUP"};

struct CredentialsResult : Outcome {
    /// The keys that the answer lacked, of those that it must hold: such an answer neither proves nor refuses.
    StringArray missing;
    /// Whether the answer says whether the proof succeeded: one that does not is unusable whatever else it holds.
    bool saysSuccess = true;
    /// Of a refusal: nothing for one that the sign-in does not know, whose `messageId` is still shown.
    std::optional<SignInRefusal> refusal;
    /// The account as the answer tells of it, proven only on success. Its finished tutorial holds whatever the
    /// device's own record says.
    SignInAnswer account;
    /// Of a refusal.
    SignInRefused refused;
};
inline constexpr EventType<CredentialsResult> CREDENTIALS_VALIDATION{"CREDENTIALS_VALIDATION"};

struct ForceRenameResult : Outcome {
    /// The accepted name.
    std::string username;
    bool requiresRename = false;
};
/// A new name is the player's and the stored account's before this is raised.
inline constexpr EventType<ForceRenameResult> FORCE_RENAME_RESULT{"FORCE_RENAME_RESULT"};

class SessionTraffic final : public Traffic {
public:
    static SessionTraffic& instance();
    SessionTraffic();

    /// The zone login proves nothing; the name may be empty.
    void login(std::string_view username = {});
    /// Signs up a guest with the digest given, which a repeat of an unanswered sign-up carries again; without one, with
    /// a password of the hub's making.
    void signup(std::string_view username, std::string_view language, std::string_view firstVersion,
                std::string_view passwordMd5 = {});
    void validateCredentials(std::string_view username, std::string_view passwordMd5);
    void requestForceRename(std::string_view username);

    bool isLoggedIn() const { return Hub::isLoggedIn(); }
    /// The account that this connection has proven, if any.
    std::optional<int> authenticatedUserId() const { return _authenticatedUserId; }
    /// Connected and logged in, with a player in the game: what purchases, claims and the review state wait for.
    bool purchaseSessionReady() const;

private:
    void logOut();
    void authenticate(std::string_view request, std::string_view method, const TypedObject& params);
    void concludeAuthentication(bool success, const SignInAnswer& account);

    void onLogin(const notice::Login& login);
    void onLoginError(const notice::Failure& failure);
    void onSignup(const TypedObject& params);
    void onCredentials(const TypedObject& params);

    std::optional<int> _authenticatedUserId;
    std::string _signUpPasswordMd5;
};

}  // namespace brannoc
