#pragma once

// From a bare connection to a proven account: the zone login, then a sign-up or a credential check, and the rename
// that the server may demand. Passwords leave the device only as digests.

#include "client/server/hub/Traffic.h"
#include "client/server/model/LoginResult.h"
#include "client/server/model/Outcome.h"

namespace brannoc {

namespace notice {
struct Failure;
struct Login;
}  // namespace notice

/// On success, `isLoggedIn` turns true only after the listeners have run.
inline constexpr EventType<LoginResult> LOGIN{"LOGIN"};

struct SignupResult : Outcome {
    int supportSchema = 0;
    // On success:
    int userID = 0;
    std::string playerTag;
    std::string username;
    /// The digest of the password that `signup` made up, for the account record.
    std::string passwordMd5;
    std::vector<std::string> deck;
    std::vector<std::string> tank;
};
inline constexpr EventType<SignupResult> SIGNUP{"SIGNUP"};

/// Why the player must choose another name.
struct RenameDemand {
    std::optional<int> reportID;
    std::string targetPlayerTag;
    std::string reportedUsername;
    std::string reasonCode;
    std::string requiredAt;
    std::string enforcementStatus;
};

/// On failure, `messageId` tells a ban from a server fault and from wrong credentials.
struct CredentialsResult : Outcome {
    /// The keys that the answer lacked, of those that it must hold: such an answer neither proves nor refuses.
    StringArray missing;
    int supportSchema = 0;
    std::optional<int> enforcementID;
    // On success:
    int userID = 0;
    std::string language;
    bool isAdmin = false;
    bool isTestUser = false;
    /// Whatever the device's own record of the tutorial says.
    bool tutorialFinished = false;
    std::int64_t usernameReportBlockedUntil = 0;
    bool requiresRename = false;
    RenameDemand rename;
    // Of a ban:
    std::optional<std::int64_t> expiresAt;
    std::optional<int> durationMinutes;
};
inline constexpr EventType<CredentialsResult> CREDENTIALS_VALIDATION{"CREDENTIALS_VALIDATION"};

struct ForceRenameResult : Outcome {
    /// The accepted name.
    std::string username;
    bool requiresRename = false;
};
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
    void authenticate(std::string_view request, std::string_view method, TypedObject params);
    void concludeAuthentication(const TypedObject& params);

    void onLogin(const notice::Login& login);
    void onLoginError(const notice::Failure& failure);
    void onSignup(const TypedObject& params);
    void onCredentials(const TypedObject& params);

    std::optional<int> _authenticatedUserId;
    std::string _signUpPasswordMd5;
};

}  // namespace brannoc
